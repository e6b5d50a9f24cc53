/*
 * Opens the start notices over a demo server, presses the popup's button and checks two trails:
 * the read reports in the server's log and the operations heard by the kit. Sending and closing
 * take real time here, so tests wait for the outcomes before reading the log and poll for the
 * closing. The picture cache is shared static state, filled before each test and cleared after it.
 */
#include "controls/popups/StartNotifications.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/DemoServerFixture.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Deployment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::StartNotifications;

// Ids count from 1: notices(3) holds n1 to n3, and the first picture's address is the one SetUp
// puts in the cache.
QJsonArray notices(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{{"id", QString("n%1").arg(i)},
                                {"imgUrl", QString("http://127.0.0.1/%1.jpg").arg(i)}});
    return list;
}

class StartNotificationsTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        QImage green(720, 1280, QImage::Format_RGB32);
        green.fill(0x2e7d32);
        common::CacheManager::addBitmap("http://127.0.0.1/1.jpg", green);
    }
    // The cached picture would otherwise outlast the fixture and be found by later tests in the
    // same process.
    void TearDown() override
    {
        common::CacheManager::clear();
        DemoServerFixture::TearDown();
    }

    StartNotifications* open(const QJsonArray& list)
    {
        auto* popUp = new StartNotifications(list);
        kit.hear(popUp);
        kit.stage.validate();
        return popUp;
    }

    QString buttonLabel(const StartNotifications* popUp) const { return popUp->button()->label(); }

    // The read reports the server got, by the id of each notice (null for none).
    QList<QJsonValue> readReports() const
    {
        QList<QJsonValue> ids;
        for (const demo::LoggedRequest& call : server.log().of("NotificationService", "SetInfo")) {
            // Only the first item of a call is read. An empty list yields an empty object, so the
            // state and type checks fail instead of the read going out of range.
            const QJsonObject item = call.data.value("items").toArray().first().toObject();
            EXPECT_EQ(item.value("state"), 4);
            EXPECT_EQ(item.value("type"), 2);
            ids.append(item.value("id"));
        }
        return ids;
    }

    bool isOpen(const StartNotifications* popUp)
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())->isPopUp(popUp);
    }

    ShellScreenKit kit;
};

TEST_F(StartNotificationsTest, PagesThroughEveryNoticeAndReportsEachAsRead)
{
    StartNotifications* popUp = open(notices(3));
    const QString next = common::LocaleManager::getTranslate("POPUP_START_NOTIFICATIONS_BUTTON_NEXT");
    const QString close = common::LocaleManager::getTranslate("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE");
    QTest::qWait(400);
    kit.stage.savePng("start-notice");

    QStringList labels;
    // The label is read before the press because pressing moves on: three notices give next, next,
    // close, and the third press closes.
    for (int press = 0; press < 3; ++press) {
        labels.append(buttonLabel(popUp));
        testkit::tap(popUp->button());
    }
    EXPECT_EQ(labels, (QStringList{next, next, close}));
    ASSERT_TRUE(waitForOutcomes(3));
    EXPECT_EQ(readReports(), (QList<QJsonValue>{"n1", "n2", "n3"}));
    ASSERT_TRUE(testkit::waitUntil([&] { return kit.operations() == QStringList{"DESTROY"}; }));
    EXPECT_EQ(kit.events.first().value("screen"), "startNotifications");
}

TEST_F(StartNotificationsTest, TheBackKeyCannotCloseIt)
{
    StartNotifications* popUp = open(notices(1));
    QTest::qWait(400);
    testkit::pressBack(kit.stage.stage());
    // Leaves time for a closing to finish; checked at once, a popup still on its way out could
    // pass as open.
    QTest::qWait(400);
    EXPECT_TRUE(isOpen(popUp));
    EXPECT_TRUE(kit.events.isEmpty());
}

TEST_F(StartNotificationsTest, AnEmptyListClosesOnTheFirstPressWithAReportWithoutId)
{
    StartNotifications* popUp = open({});
    EXPECT_EQ(buttonLabel(popUp),
              common::LocaleManager::getTranslate("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"));
    testkit::tap(popUp->button());
    ASSERT_TRUE(waitForOutcomes(1));
    // The id has to be absent, which Qt keeps apart from a JSON null.
    EXPECT_EQ(readReports(), QList<QJsonValue>{QJsonValue(QJsonValue::Undefined)});
    ASSERT_TRUE(testkit::waitUntil([&] { return !isOpen(popUp); }));
}

} // namespace
