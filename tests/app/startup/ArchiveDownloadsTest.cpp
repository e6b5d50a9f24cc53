/*
 * Checks how downloaded archives are queued, saved and refused. Saving takes the notice of a
 * finished download, reads the kind from its request and the account from the current owner, and
 * unpacks the bytes into the cache. Queuing is tested with a listener that collects event types.
 * The cache root is a temporary folder, so the tests can also look for files that landed outside
 * it.
 */
#include "app/startup/ArchiveDownloads.h"

#include "ZipPack.h"
#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "common/utils/managers/DownloadManager.h"
#include "data/Place.h"
#include "utils/FileManager.h"

#include "common/events/DownloadEvent.h"
#include "support/Wait.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::ArchiveDownloads;
using app::FileManager;

class ArchiveDownloadsTest : public testing::Test
{
protected:
    ArchiveDownloadsTest()
    {
        // Set before anything is saved, as the root and the application are static and decide
        // where files go.
        common::CacheDirectory::setRoot(cache.path());
        common::Device::setApplication("test.one", "1.0.0");
    }
    ~ArchiveDownloadsTest() override
    {
        // The root is given back before the temporary folder, a member, is deleted.
        common::CacheDirectory::setRoot(QString());
        common::Device::reset();
        app::Place::reset();
    }

    static void choose(const QString& id)
    {
        // The theme's address begins with the whole of the data's address, so code that compared
        // only the beginning would take a theme for menu data.
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{
            {"id", id}, {"dataUrl", "http://host/a.zip"}, {"themeUrl", "http://host/a.zip.theme"}}));
    }

    // The "complete" notice of a download queued for the kind.
    static QVariantMap complete(const QString& address, const QString& kind, const QByteArray& bytes)
    {
        return {{"request", common::DownloadManager::item(address, kind, 1)}, {"byteArray", bytes}};
    }

    // The default content is an empty JSON object, which is enough to be read as valid.
    static QByteArray zip(const QString& name, const QByteArray& bytes = "{}")
    {
        return demo::ZipPack::entries({{name, bytes}});
    }

    QTemporaryDir cache;
};

TEST_F(ArchiveDownloadsTest, TheQueuedKindDecidesWhereAnArchiveGoes)
{
    choose("7");
    // The theme's address contains the menu data's: still a theme.
    const ArchiveDownloads::Saved saved = ArchiveDownloads::save(
        complete("http://host/a.zip.theme", FileManager::THEME_DATA, zip("theme.json")));
    EXPECT_EQ(saved.kind, FileManager::THEME_DATA);
    EXPECT_EQ(saved.result, FileManager::SAVED);
    // The theme opens under account 7 while the menu data does not, so the archive went to one
    // place only.
    EXPECT_TRUE(FileManager::open(FileManager::THEME_DATA, "7"));
    EXPECT_FALSE(FileManager::open(FileManager::ACCOUNT_DATA, "7"));
}

TEST_F(ArchiveDownloadsTest, UnusableArchivesAreUnreadable)
{
    // Each row spoils one thing: the file name, the JSON, the kind or the account id. The last
    // three carry a well-named file with valid JSON, so only the kind or the id can be the reason
    // for refusing them.
    const struct
    {
        const char* name;
        QString accountId;
        QString kind;
        QByteArray bytes;
    } rows[] = {
        {"no menu data inside", "7", FileManager::ACCOUNT_DATA, zip("notes.txt")},
        {"menu data that is no JSON", "7", FileManager::ACCOUNT_DATA, zip("rc_menu.json", "{broken")},
        {"an unknown kind", "7", "pictures", zip("rc_menu.json")},
        {"an account id that climbs out", "../7", FileManager::ACCOUNT_DATA, zip("rc_menu.json")},
        {"an account id with a slash", "a/b", FileManager::ACCOUNT_DATA, zip("rc_menu.json")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        choose(row.accountId);
        EXPECT_EQ(ArchiveDownloads::save(complete("http://host/a.zip", row.kind, row.bytes)).result,
                  FileManager::UNREADABLE);
    }
    // Nothing was written beside the cache.
    QDir parent(cache.path());
    // Steps from the cache folder to the one that holds it, where an id such as ../7 could have
    // left its files.
    parent.cdUp();
    EXPECT_FALSE(parent.exists("7"));
    EXPECT_FALSE(parent.exists("test.one"));
}

TEST_F(ArchiveDownloadsTest, QueuesOnlyAnAddress)
{
    ArchiveDownloads downloads([](platform::Event&) {});
    // An empty address is turned down at once, and no download is left behind.
    EXPECT_FALSE(downloads.queue(QString(), FileManager::ACCOUNT_DATA));
    EXPECT_FALSE(downloads.exists());
}

TEST_F(ArchiveDownloadsTest, AnArchiveAtARefusedAddressFailsLikeAFailedDownload)
{
    const QString local = cache.filePath("menu.zip");
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A complete and usable archive, so the failure below comes from its address and not from its
    // content.
    file.write(zip("rc_menu.json"));
    // Closing writes out the buffered bytes; before that the file could be short.
    file.close();
    // Declared before the downloads, whose listener writes to it, so that it outlives them.
    QStringList types;
    ArchiveDownloads downloads([&types](platform::Event& event) { types.append(event.type()); });
    ASSERT_TRUE(downloads.queue(QUrl::fromLocalFile(local).toString(), FileManager::ACCOUNT_DATA));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !types.isEmpty(); }, testkit::WAIT_LIMIT_MS));
    // The first event ends the wait above. The extra time lets a second one arrive, so the check
    // proves that there is exactly one error and no completion after it.
    QTest::qWait(50);
    EXPECT_EQ(types, QStringList{common::DownloadEvent::ERROR});
}

} // namespace
