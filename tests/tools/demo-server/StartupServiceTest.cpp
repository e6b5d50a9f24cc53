/*
 * Makes the start-up calls of the app against the demo server and follows the addresses in the
 * answers, so that a listed archive or picture is known to be there as well. The edition set on
 * the device decides whose accounts are listed, which is why answerFor sets it before every call.
 * The answers come through the outcomes gathered by the base fixture, while the files are fetched
 * with a plain network client. Deployment settings and device data are global and are put back
 * after each test.
 */
#include "support/DemoServerFixture.h"

#include "common/utils/Device.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Deployment.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <quazip/quazip.h>

#include <gtest/gtest.h>

namespace {

// The start-up calls as the app sends them, for the holder of an edition of the test settings.
class StartupServiceTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and, in TearDown, taken down last, so the global
        // settings change only while it is in place.
        DemoServerFixture::SetUp();
        ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/app/deployment.json"));
    }

    void TearDown() override
    {
        app::Deployment::reset();
        common::Device::reset();
        DemoServerFixture::TearDown();
    }

    common::ApiEvent answerFor(const QString& edition, const std::function<void()>& call)
    {
        common::Device::setApplication(edition, "1.0.0");
        // Counted before the call, so that the wait is for this call's outcome and not satisfied
        // by that of an earlier one in the same test.
        const qsizetype before = outcomes.size();
        call();
        EXPECT_TRUE(waitForOutcomes(before + 1));
        // The wait above does not stop the test when it fails, so the list may still be empty
        // here; an empty event then fails the caller's checks.
        return outcomes.isEmpty() ? common::ApiEvent() : outcomes.last();
    }

    QByteArray fetch(const QString& url)
    {
        QNetworkReply* reply = client.get(QNetworkRequest(QUrl(url)));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, testkit::WAIT_LIMIT_MS));
        // The reply is still readable below, because deleteLater deletes it only once control is
        // back in the event loop.
        reply->deleteLater();
        return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    }

    static QStringList zipEntries(const QByteArray& archive)
    {
        QBuffer buffer;
        // setData gives the buffer its own copy, as the archive is const and QBuffer would need a
        // modifiable array to point to.
        buffer.setData(archive);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdUnzip))
            return {};
        QStringList names = zip.getFileNameList();
        // Sorted so that the tests do not depend on the order in which the archive was packed.
        names.sort();
        return names;
    }

    QNetworkAccessManager client;
};

TEST_F(StartupServiceTest, ListsTheHoldersAccountsWithArchivesItServes)
{
    const common::ApiEvent answer = answerFor("test.two", &app::ApiRequests::getObjects);

    EXPECT_EQ(answer.resultCode, "owc_100");
    const QJsonArray items = answer.data.toObject().value("items").toArray();
    ASSERT_EQ(items.size(), 2);
    // The second account is taken, whose archive must be the one of its own menu, at the address
    // the shelf gives for it.
    const QString dataUrl = items.at(1).toObject().value("dataUrl").toString();
    EXPECT_EQ(dataUrl, server.fileUrl("menus/north.zip"));
    EXPECT_EQ(zipEntries(fetch(dataUrl)), QStringList{"rc_menu.json"});
}

TEST_F(StartupServiceTest, ServesTheThemeArchiveWholeAndTheNoticePictures)
{
    const common::ApiEvent objects = answerFor("test.demo", &app::ApiRequests::getObjects);
    const QJsonObject account = objects.data.toObject().value("items").toArray().first().toObject();
    EXPECT_EQ(zipEntries(fetch(account.value("themeUrl").toString())),
              (QStringList{"background.jpg", "personal_atlas.png", "personal_atlas.xml", "theme.json",
                           "version.json"}));

    const common::ApiEvent notices = answerFor("test.demo", &app::ApiRequests::getStartNotifications);
    EXPECT_EQ(notices.resultCode, "nos200");
    const QJsonArray items = notices.data.toObject().value("items").toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_FALSE(fetch(items.first().toObject().value("imgUrl").toString()).isEmpty());
}

TEST_F(StartupServiceTest, RefusesAnUnknownHolderWhichHasNoNotices)
{
    EXPECT_EQ(answerFor("test.unknown", &app::ApiRequests::getObjects).resultCode, "owc_101");

    // For the notices an unknown holder is no error: the code is the one of success and the list
    // is empty.
    const common::ApiEvent notices = answerFor("test.unknown", &app::ApiRequests::getStartNotifications);
    EXPECT_EQ(notices.resultCode, "nos200");
    EXPECT_EQ(notices.data.toObject().value("items").toArray(), QJsonArray());
}

} // namespace
