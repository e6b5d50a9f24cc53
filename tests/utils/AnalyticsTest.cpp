/*
 * Checks how analytics events are gathered and posted: ten together at once, fewer when a timer
 * fires, none while offline, and a failed batch not again. Events enter through addEvent, wait in
 * a static queue and are read back from the demo server's log. Two clocks are under the test's
 * control: a fixed wall clock for the time stamps, and a frame clock moved by hand for the timer.
 * SetUp has to clear the queue and get the transport online before a test adds events, since they
 * would otherwise stay waiting.
 */
#include "utils/Analytics.h"

#include "common/utils/Device.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/FrameClock.h"
#include "support/DemoServerFixture.h"
#include "support/HandClock.h"
#include "values/Deployment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

using app::Analytics;
using common::ApiManager;

namespace {

// 2024-05-01 12:00:00 at UTC+3.
const QDateTime NOW = QDateTime::fromMSecsSinceEpoch(1714554000000, Qt::OffsetFromUTC, 3 * 3600);

class AnalyticsTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        Analytics::reset();
        // With a fixed time the stamps in a batch can be compared with exact values.
        Analytics::setClock([] { return NOW; });
        goOnline();
    }

    void TearDown() override
    {
        Analytics::reset();
        app::Deployment::reset();
        DemoServerFixture::TearDown();
    }

    void pointDeploymentAt(const QString& apiUrl)
    {
        // Starts from the settings in force and replaces only the address, so the rest of the
        // deployment stays valid.
        QJsonObject settings = app::Deployment::settings();
        settings.insert("apiUrl", apiUrl);
        ASSERT_TRUE(deployment.open());
        deployment.write(QJsonDocument(settings).toJson());
        // Closing writes out what is buffered before load reads the file by its name. The file
        // itself lasts as long as the fixture's member does.
        deployment.close();
        ASSERT_TRUE(app::Deployment::load(deployment.fileName()));
    }

    static void goOnline()
    {
        // The check is answered over the network, so being online has to be waited for; events
        // added earlier would be treated as offline.
        ApiManager::checkInternetStatus();
        ASSERT_TRUE(QTest::qWaitFor([] { return ApiManager::available(); }, 15000));
    }

    static void addScreens(int from, int to)
    {
        // Both ends are included, and each name carries its number, so the tests can tell which
        // events a post holds and in what order.
        for (int i = from; i <= to; ++i)
            Analytics::addEvent(Analytics::event_screen_change, {{"screen", QString("screen%1").arg(i)}});
    }

    // Moves the frame clock on to the next timer call, checking that it is not due earlier.
    void fireTimer()
    {
        const qsizetype posts = server.log().size();
        const qsizetype waiting = Analytics::waitingCount();
        // Stops half a second short of the interval, where nothing may have left yet; the 0.55
        // below then carry the clock 0.05 past it. The timer must have been armed with no clock
        // movement since, apart from that small overshoot.
        clock.advance(Analytics::SEND_INTERVAL_SECONDS - 0.5);
        EXPECT_EQ(Analytics::waitingCount(), waiting);
        EXPECT_EQ(server.log().size(), posts);
        clock.advance(0.55);
    }

    // Counts everything active on the frame clock, so a second analytics timer would show up as 2.
    static qsizetype pendingTimers() { return platform::FrameClock::instance().active().size(); }

    bool waitForPosts(qsizetype count)
    {
        // The count is of all posts since the start of the test, not of new ones.
        return QTest::qWaitFor([&] { return server.log().size() >= count; }, 15000);
    }

    // The post must already be in the log, so waitForPosts comes before this.
    QJsonArray items(qsizetype post) const { return server.log().at(post).data.value("items").toArray(); }

    QStringList screens(qsizetype post) const
    {
        QStringList names;
        for (const QJsonValue& item : items(post))
            names << item["params"]["screen"].toString();
        return names;
    }

    testkit::HandClock clock;
    QTemporaryFile deployment;
};

// The expected counterpart of addScreens, with the same names and both ends included.
QStringList screenRange(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QString("screen%1").arg(i);
    return names;
}

TEST_F(AnalyticsTest, BatchesGoWhereTheTransportSendsEveryCall)
{
    // The deployment names an address other than the demo server's. The batch arrives at the demo
    // server all the same, so it follows the transport's address and not this setting.
    pointDeploymentAt("http://127.0.0.1:1/api/");

    // The last argument sends the event at once, without ten events or the timer.
    Analytics::addEvent(Analytics::event_screen_change, {{"screen", "mainScreen"}}, true);
    ASSERT_TRUE(waitForPosts(1));
    EXPECT_EQ(server.log().at(0).service, "AnaliticsService");
}

} // namespace

TEST_F(AnalyticsTest, TenthEventPostsTenAtOnceAndTheNextBatchStartsEmpty)
{
    addScreens(1, 9);
    EXPECT_EQ(Analytics::waitingCount(), 9);
    // The frame clock has not moved, so it is the tenth event itself that empties the queue.
    addScreens(10, 10);
    EXPECT_EQ(Analytics::waitingCount(), 0);
    ASSERT_TRUE(waitForPosts(1));
    EXPECT_EQ(screens(0), screenRange(1, 10));

    addScreens(11, 11);
    fireTimer();
    ASSERT_TRUE(waitForPosts(2));
    EXPECT_EQ(screens(1), screenRange(11, 11));
}

TEST_F(AnalyticsTest, FirstEventLeavesWithTheTimerWhichRenewsItself)
{
    addScreens(1, 1);
    ASSERT_EQ(pendingTimers(), 1);
    EXPECT_EQ(Analytics::waitingCount(), 1);

    addScreens(2, 3);
    // Further events join the wait of the first one and arm no timer of their own.
    EXPECT_EQ(pendingTimers(), 1);
    fireTimer();
    ASSERT_TRUE(waitForPosts(1));
    EXPECT_EQ(screens(0), screenRange(1, 3));
    EXPECT_EQ(pendingTimers(), 1);

    // A timer call with nothing waiting posts nothing: the next post is the next event's.
    fireTimer();
    // Had the empty timer call posted something, that would be post 1 and the check of screen4
    // below would fail.
    addScreens(4, 4);
    fireTimer();
    ASSERT_TRUE(waitForPosts(2));
    EXPECT_EQ(screens(1), screenRange(4, 4));
}

TEST_F(AnalyticsTest, OfflineEventsWaitAndTheNewest255LeaveInOnePost)
{
    // Without the transport neither the count of ten nor the timer sends anything, and the queue
    // grows up to its limit.
    ApiManager::reset();
    addScreens(1, 300);
    EXPECT_EQ(Analytics::waitingCount(), Analytics::MAX_WAITING);
    fireTimer();
    EXPECT_EQ(Analytics::waitingCount(), Analytics::MAX_WAITING);

    // The reset above took the addresses away, so they are given again before the check for a
    // connection.
    ApiManager::init(server.apiUrl(), server.pingUrl());
    goOnline();
    fireTimer();
    ASSERT_TRUE(waitForPosts(1));
    // With room for 255 of 300 events the oldest 45 are dropped, which leaves 46 to 300.
    EXPECT_EQ(screens(0), screenRange(46, 300));
}

TEST_F(AnalyticsTest, BatchHasItsOwnFormWithoutTheRequestEnvelope)
{
    common::LocaleManager::setLocale("et_EE");
    Analytics::addEvent(Analytics::event_screen_change,
                        {{"screen", "productScreen"}, {"item", QJsonObject{{"id", 7}}}}, true);
    ASSERT_TRUE(waitForPosts(1));
    // Put back as soon as the post is logged, so that a failed ASSERT further down does not leave
    // et_EE to later tests.
    common::LocaleManager::reset();

    const demo::LoggedRequest& post = server.log().at(0);
    EXPECT_TRUE(post.accepted()) << qPrintable(post.problems.join("; "));
    EXPECT_EQ(post.contentType, "application/json; charset=UTF-8");
    EXPECT_EQ(post.body.keys(), QStringList({"data", "method", "service"}));
    EXPECT_EQ(post.service, "AnaliticsService");
    EXPECT_EQ(post.method, "AddData");
    EXPECT_EQ(post.data.keys(), QStringList({"clientInfo", "items", "lang", "time", "timezoneOffset"}));
    EXPECT_EQ(post.data["clientInfo"].toObject(), common::Device::data().toJson());
    // The comparison above would also hold if both sides lacked a field; the count notices that.
    EXPECT_EQ(post.data["clientInfo"].toObject().size(), 7);
    EXPECT_EQ(post.data["lang"], "et_EE");
    // The batch's time is a string of milliseconds, a dot and four digits, unlike the plain number
    // in each event.
    EXPECT_TRUE(QRegularExpression("^1714554000000\\.\\d{4}$").match(post.data["time"].toString()).hasMatch())
        << qPrintable(post.data["time"].toString());
    // Minutes with the sign turned round: UTC+3 is 3 * 60 = 180 and becomes -180.
    EXPECT_EQ(post.data["timezoneOffset"], -180);
    // The batch writes the key with a small z, the events inside it with a capital one.
    EXPECT_FALSE(post.data.contains("timeZoneOffset"));

    ASSERT_EQ(items(0).size(), 1);
    // The event's own time and offset are added to the params the caller gave, nested objects
    // staying as they were.
    EXPECT_EQ(items(0)[0].toObject(), QJsonObject({{"type", "screen_change"},
                                                   {"params", QJsonObject{{"screen", "productScreen"},
                                                                          {"item", QJsonObject{{"id", 7}}},
                                                                          {"time", 1714554000000.0},
                                                                          {"timeZoneOffset", -180}}}}));
}

TEST_F(AnalyticsTest, AFailedPostLosesItsBatch)
{
    server.script("AnaliticsService", "AddData", demo::Answer::httpError(500, "down"));
    addScreens(1, 10);
    ASSERT_TRUE(waitForPosts(1));
    EXPECT_EQ(server.log().at(0).status, 500);
    // Time for the failed answer to come back, were it to bring anything with it.
    QTest::qWait(50);
    EXPECT_EQ(Analytics::waitingCount(), 0);

    // The next batch holds only screen11, so the ten events of the failed post were not kept for
    // it.
    addScreens(11, 11);
    fireTimer();
    ASSERT_TRUE(waitForPosts(2));
    EXPECT_EQ(screens(1), screenRange(11, 11));
}
