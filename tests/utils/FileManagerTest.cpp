/*
 * Runs the file cache against a fresh temporary directory and checks both what lands on disk and
 * what can be read back. Most tests save a zipped folder under an account id, then compare the
 * returned code, the files in that account's folder and the version number parsed from the
 * unpacked menu. Archives are either read ready-made from the fixtures directory or packed on the
 * fly. The cache root and the device data are process-wide, so the fixture sets them before a test
 * body and resets them after it.
 */
#include "utils/FileManager.h"

#include "ZipPack.h"
#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "values/Constants.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using app::FileManager;
using common::CacheDirectory;
using common::Device;

namespace {

// OVL_FIXTURES_DIR has to be a string literal macro, since it is joined to the suffix at compile
// time. The trailing slash lets callers append a bare file name.
const QString FIXTURES = QStringLiteral(OVL_FIXTURES_DIR "/archives/");
const QString APP_ID = QStringLiteral("com.tellomar.ovenlarkpersonal.demo");

// A file that can't be opened gives an empty array rather than a test failure here.
QByteArray fixture(const QString& name)
{
    QFile file(FIXTURES + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray zippedFolder(const QString& name)
{
    return demo::ZipPack::folder(FIXTURES + name);
}

platform::DeviceInfo onPlatform(const QString& code, bool desktop)
{
    platform::DeviceInfo info;
    info.platformCode = code;
    info.desktop = desktop;
    return info;
}

// Minus one means that open gave nothing. A menu that opens but has no numeric version gives 0, so
// the two cases stay apart.
int menuVersion(const QString& id)
{
    const std::optional<QJsonObject> menu = FileManager::open(FileManager::ACCOUNT_DATA, id);
    return menu ? menu->value("version").toInt() : -1;
}

class FileManagerTest : public testing::Test
{
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test writes without a valid
    // directory. The device is reset before the application and platform are set, so that these
    // values are the ones a test starts from: a phone without a path prefix.
    void SetUp() override
    {
        ASSERT_TRUE(cache.isValid());
        CacheDirectory::setRoot(cache.path());
        Device::reset();
        Device::setApplication(APP_ID, "1.0.0");
        Device::setPlatform(onPlatform("and", false));
    }
    // Runs before the members are destroyed, so the root is moved off the temporary directory
    // before that directory is deleted.
    void TearDown() override
    {
        CacheDirectory::setRoot(QString());
        Device::reset();
    }

    QString inCache(const QString& relative) const { return cache.path() + "/" + relative; }
    // Lists the top level of the cache only, folders included; nested files show up just through
    // their top folder. The System flag adds dangling links and special files, which would
    // otherwise stay out of the list.
    QStringList everyFile() const
    {
        QStringList files;
        QDir root(cache.path());
        for (const QFileInfo& info :
             root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            files << info.fileName();
        return files;
    }

    // gtest builds a new fixture object for each test, so each one gets its own empty directory,
    // deleted by the destructor.
    QTemporaryDir cache;
};

} // namespace

// On phones account 12 lands right under the root, as 12/data/rc_menu.json; on desktop the same
// path hangs below two more folders, the second named after the application id. The Android and
// iOS rows share one path, so the iOS save replaces what the Android row wrote.
TEST_F(FileManagerTest, PlacesFoldersByPlatformAndAccount)
{
    struct Row
    {
        const char* name;
        platform::DeviceInfo platform;
        QString prefix;
    };
    const Row rows[] = {
        {"Android", onPlatform("and", false), ""},
        {"iOS", onPlatform("ios", false), ""},
        {"desktop", onPlatform("linux", true), "com.tellomar/" + APP_ID + "/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Device::setPlatform(row.platform);
        EXPECT_EQ(FileManager::defaultPath(), row.prefix);
        ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "12"),
                  FileManager::SAVED);
        EXPECT_TRUE(QFile::exists(inCache(row.prefix + "12/data/rc_menu.json")));
        EXPECT_EQ(menuVersion("12"), 1);
    }
}

// With the flag set, the account id gives way to the holder id, so accounts with a union theme
// share one folder; without it, 55 stays 55. The theme archive itself must be gone once it is
// unpacked.
TEST_F(FileManagerTest, UnionThemeGoesToTheHolderFolderForEveryAccount)
{
    const QString holder = QString::number(app::Constants::holder());
    EXPECT_EQ(FileManager::themeFolderId("55", true), holder);
    EXPECT_EQ(FileManager::themeFolderId("55", false), "55");
    const QByteArray theme = demo::ZipPack::folder(OVL_FIXTURES_DIR "/theme-bundle");
    ASSERT_EQ(FileManager::save(FileManager::THEME_DATA, theme, FileManager::themeFolderId("55", true)),
              FileManager::SAVED);
    EXPECT_TRUE(QFile::exists(inCache(holder + "/theme/personal_atlas.png")));
    EXPECT_FALSE(QFile::exists(inCache(holder + "/theme/theme.zip")));
    const std::optional<QJsonObject> parsed = FileManager::open(FileManager::THEME_DATA, holder);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->contains("colors"));
}

// One bad entry doesn't fail the archive: the save still reports SAVED, and version 3 shows that
// the good entries were unpacked.
TEST_F(FileManagerTest, SkipsEntriesThatClimbOutAndUnpacksTheRest)
{
    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, fixture("traversal.zip"), "7"),
              FileManager::SAVED);
    const QString data = inCache("7/data/");
    EXPECT_EQ(menuVersion("7"), 3);
    EXPECT_TRUE(QFile::exists(data + "kept.txt"));
    EXPECT_TRUE(QFile::exists(data + "sub/inner.txt"));
    EXPECT_FALSE(QFile::exists(data + "menu.zip"));
    // These are the places an entry could reach from 7/data: one step up gives 7/x, two steps up
    // give x in the root, and an absolute name gives /abs, outside the temporary directory.
    EXPECT_FALSE(QFile::exists(inCache("7/x")));
    EXPECT_FALSE(QFile::exists(inCache("x")));
    EXPECT_FALSE(QFile::exists("/abs"));
    EXPECT_EQ(everyFile(), QStringList{"7"});
}

TEST_F(FileManagerTest, SkipsLinksAndSpecialEntries)
{
    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, fixture("links.zip"), "7"), FileManager::SAVED);
    // Without the System flag a dangling link or a special file left in the folder would not be
    // listed, and the comparison would pass in spite of it.
    EXPECT_EQ(QDir(inCache("7/data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"rc_menu.json"});
}

// The good menu is saved once, before the loop, and each bad archive is then tried on top of it.
// Version 1 must therefore survive all the rows in turn.
TEST_F(FileManagerTest, ArchiveThatCannotBeUnpackedLeavesTheOldCacheWhole)
{
    QList<demo::ZipPack::Entry> tooMany;
    // The inclusive bound makes 10,001 entries, f0 to f10000. They are empty, so their number and
    // not their unpacked size is what gets the archive refused.
    for (int i = 0; i <= 10000; ++i)
        tooMany.append({QStringLiteral("f%1").arg(i), QByteArray()});
    struct Row
    {
        const char* name;
        QByteArray archive;
    };
    // A zip keeps its central directory at the end, so the first 200 bytes of menu-v2 are an
    // archive without its index.
    const Row rows[] = {
        {"not a zip", fixture("not-a-zip.zip")},          {"empty body", QByteArray()},
        {"bomb of 210 MB", fixture("bomb.zip")},          {"10,001 entries", demo::ZipPack::entries(tooMany)},
        {"cut short", zippedFolder("menu-v2").left(200)},
    };
    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "7"), FileManager::SAVED);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, row.archive, "7"), FileManager::UNREADABLE);
        EXPECT_EQ(menuVersion("7"), 1);
        // After a refused archive menu.zip lies beside the old rc_menu.json, whereas the
        // successful save of traversal.zip leaves no menu.zip behind.
        EXPECT_EQ(QDir(inCache("7/data")).entryList(QDir::Files), (QStringList{"menu.zip", "rc_menu.json"}));
        // Nothing half unpacked stays beside the folder.
        EXPECT_EQ(QDir(inCache("7")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"data"});
    }
}

TEST_F(FileManagerTest, NewArchiveReplacesTheFolderWhole)
{
    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v2"), "7"), FileManager::SAVED);
    EXPECT_TRUE(QFile::exists(inCache("7/data/extra/notes.txt")));
    // What a crash left half unpacked beside the folder goes with the next save.
    ASSERT_TRUE(QDir().mkpath(inCache("7/data.unpack-Ab12Cd/extra")));

    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "7"), FileManager::SAVED);
    EXPECT_EQ(menuVersion("7"), 1);
    // The extra folder came with menu-v2 and isn't part of menu-v1. Its absence shows that the
    // folder is swapped and not unpacked over the old one, which would mix files of two versions.
    EXPECT_FALSE(QFile::exists(inCache("7/data/extra")));
    EXPECT_EQ(QDir(inCache("7")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"data"});
}

TEST_F(FileManagerTest, FolderThatCannotBeWrittenGivesZero)
{
    // A plain file named 7 takes the place of the account folder, so 7/data can't be created below
    // it.
    QFile blocker(inCache("7"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "7"),
              FileManager::UNWRITABLE);
    // Here the account folder is free, but the kind is none that the cache knows; save answers
    // with the same code and open gives nothing.
    EXPECT_EQ(FileManager::save("menuData", zippedFolder("menu-v1"), "8"), FileManager::UNWRITABLE);
    EXPECT_FALSE(FileManager::open("menuData", "8"));
}

TEST_F(FileManagerTest, RefusesAccountIdsThatAreNoPlainFolderName)
{
    // Covers steps upwards, both slash kinds, an absolute path, an empty id, white space and 65
    // letters, refused for their length alone. The id ending in a newline catches a pattern closed
    // with $, which also matches just before a final newline.
    const QString ids[] = {"../../x", "..", ".", "", "a/b", "a\\b", "/tmp", "7\n", "x y", QString(65, 'a')};
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), id),
                  FileManager::UNWRITABLE);
        EXPECT_EQ(FileManager::save(FileManager::THEME_DATA, zippedFolder("menu-v1"), id),
                  FileManager::UNWRITABLE);
        EXPECT_FALSE(FileManager::open(FileManager::ACCOUNT_DATA, id));
        EXPECT_FALSE(FileManager::remove(FileManager::ACCOUNT_DATA, id));
    }
    // The ids must be refused before anything is created, so not even an empty folder may remain.
    EXPECT_TRUE(everyFile().isEmpty());
    EXPECT_FALSE(QFile::exists(cache.path() + "/../../x"));
}

TEST_F(FileManagerTest, OpenGivesNothingWithoutAReadableObject)
{
    // Asked first while the folder doesn't exist; the loop below then covers a file that exists
    // but is no use.
    EXPECT_FALSE(FileManager::open(FileManager::ACCOUNT_DATA, "12"));
    const QString folder = inCache("12/data");
    ASSERT_TRUE(QDir().mkpath(folder));
    // An object cut short, valid JSON that is an array and not an object, and an empty file.
    const QByteArray texts[] = {"{\"version\": 3,", "[1, 2]", ""};
    for (const QByteArray& text : texts) {
        QFile file(folder + "/rc_menu.json");
        // Truncate keeps the tail of a longer earlier text from staying in the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        EXPECT_FALSE(FileManager::open(FileManager::ACCOUNT_DATA, "12")) << text.constData();
    }
}

TEST_F(FileManagerTest, RemoveDropsTheCachedFolder)
{
    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "12"),
              FileManager::SAVED);
    EXPECT_TRUE(FileManager::remove(FileManager::ACCOUNT_DATA, "12"));
    EXPECT_FALSE(FileManager::open(FileManager::ACCOUNT_DATA, "12"));
}

TEST_F(FileManagerTest, UnzipDeletesAnArchiveFromElsewhere)
{
    const QString archive = inCache("download.zip");
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zippedFolder("menu-v1"));
    // Closing flushes the buffered bytes, so that unzip finds the whole archive on disk.
    file.close();
    // The target folder isn't created beforehand, and the archive lies outside it; a successful
    // unzip still deletes the archive.
    EXPECT_TRUE(FileManager::unzip(archive, inCache("unpacked")));
    EXPECT_TRUE(QFile::exists(inCache("unpacked/rc_menu.json")));
    EXPECT_FALSE(QFile::exists(archive));
}

// openEarly starts reading before the menu is asked for, and a later open may use that result only
// if the file hasn't changed since.
TEST_F(FileManagerTest, AnEarlyOpenStandsOnlyForTheBytesTheFileStillHolds)
{
    struct Row
    {
        const char* name;
        const char* archiveAfterwards; // saved between the early open and the open; none: left alone
        int version;
    };
    const Row rows[] = {
        {"file left alone", nullptr, 1},
        {"file replaced by a download", "menu-v2", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts again from menu-v1. The last row leaves menu-v2 under account 7, which
        // is why version 2 is expected for it after the loop.
        ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "7"),
                  FileManager::SAVED);
        FileManager::openEarly(FileManager::ACCOUNT_DATA, "7");
        if (row.archiveAfterwards) {
            ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder(row.archiveAfterwards), "7"),
                      FileManager::SAVED);
        }
        EXPECT_EQ(menuVersion("7"), row.version);
    }

    // Another account's open leaves the early one waiting for its own.
    ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v2"), "8"), FileManager::SAVED);
    FileManager::openEarly(FileManager::ACCOUNT_DATA, "8");
    EXPECT_EQ(menuVersion("7"), 2);
    EXPECT_EQ(menuVersion("8"), 2);
    // Started once more, because the open just above has already asked for account 8.
    FileManager::openEarly(FileManager::ACCOUNT_DATA, "8");
    ASSERT_TRUE(FileManager::remove(FileManager::ACCOUNT_DATA, "8"));
    EXPECT_EQ(menuVersion("8"), -1) << "a file gone since is gone";
}

// Both passes run in one cache directory: the phone pass leaves its folders at the root, and the
// desktop pass saves below its own prefix.
TEST_F(FileManagerTest, ListsTheIdsThatHoldTheKindsFile)
{
    const QByteArray theme = demo::ZipPack::folder(OVL_FIXTURES_DIR "/theme-bundle");
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "phone");
        Device::setPlatform(onPlatform(desktop ? "linux" : "and", desktop));
        ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "7"),
                  FileManager::SAVED);
        ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, zippedFolder("menu-v1"), "9"),
                  FileManager::SAVED);
        ASSERT_EQ(FileManager::save(FileManager::THEME_DATA, theme, "9"), FileManager::SAVED);
        // Account 12 has the data folder but no file in it, so it must not be listed.
        ASSERT_TRUE(QDir().mkpath(inCache(FileManager::defaultPath() + "12/data")));
        EXPECT_EQ(FileManager::cachedIds(FileManager::ACCOUNT_DATA), (QStringList{"7", "9"}));
        EXPECT_EQ(FileManager::cachedIds(FileManager::THEME_DATA), QStringList{"9"});
        EXPECT_TRUE(FileManager::cachedIds("menuData").isEmpty());
    }
}
