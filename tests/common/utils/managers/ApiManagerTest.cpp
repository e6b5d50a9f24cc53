/*
 * Sends real HTTP calls through ApiManager to the fixture's server and compares the events that
 * come back. A test scripts or holds an answer for one service and method, sends a request, then
 * waits for the fixture's outcomes list to fill; connectivity verdicts are read from a separate
 * list. ApiManager is driven through static calls, so its address, listener and timeout are shared
 * by all callers. Where nothing should arrive, the tests wait a little longer and then count the
 * outcomes.
 */
#include "support/DemoServerFixture.h"

#include "common/utils/managers/ApiManager.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTest>

using common::ApiEvent;
using common::ApiManager;
using common::RequestModel;
using common::RequestPtr;
using demo::Answer;

namespace {

const QString SERVICE = QStringLiteral("OwnerController");
const QString METHOD = QStringLiteral("GetObjects");

// A call with the envelope the server asks of every call, so that it reaches the script.
RequestPtr wellFormed()
{
    // Read once, so that the millisecond time and the written timestamp name the same instant.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return RequestModel::create(SERVICE, METHOD,
                                {{"lang", "ru_RU"},
                                 {"time", QString::number(now.toMSecsSinceEpoch()) + ".0042"},
                                 {"timestamp", now.toString("yyyy-MM-dd HH:mm:ss")},
                                 {"timezoneOffset", 0},
                                 {"clientInfo", "{}"}},
                                false);
}

// Pairs a scripted answer with the event it should produce. Null and empty result codes are
// different expectations, as are null and undefined data.
struct OutcomeRow
{
    const char* name;
    Answer answer;
    QString type;
    QString resultCode; // null: unset
    QJsonValue data;    // undefined: unset
};

} // namespace

using ApiManagerTest = DemoServerFixture;

TEST_F(ApiManagerTest, TurnsEveryKindOfAnswerIntoItsOutcome)
{
    const QJsonObject falsyNull{{"resultCode", "x1"}, {"data", QJsonValue::Null}};
    const QJsonObject falsyZero{{"resultCode", "x2"}, {"data", 0}};
    const QJsonObject falsyText{{"resultCode", "x3"}, {"data", ""}};
    const QJsonObject falsyFalse{{"resultCode", 7}, {"data", false}};
    // When the answer's data is missing or falsy, the event carries the whole answer object; when
    // it is truthy, only the data member. A numeric code arrives as text, so 7 becomes "7".
    // Answers that are not an object give DATA_ERROR with an empty code, whereas an HTTP error
    // leaves the code null.
    const QList<OutcomeRow> rows{
        {"empty object", Answer::json(QJsonObject{}), ApiEvent::SUCCESS, QString(), QJsonObject{}},
        {"no data", Answer::reply("s151"), ApiEvent::SUCCESS, "s151", QJsonObject{{"resultCode", "s151"}}},
        {"data null", Answer::json(falsyNull), ApiEvent::SUCCESS, "x1", falsyNull},
        {"data 0", Answer::json(falsyZero), ApiEvent::SUCCESS, "x2", falsyZero},
        {"data empty text", Answer::json(falsyText), ApiEvent::SUCCESS, "x3", falsyText},
        {"data false, numeric code", Answer::json(falsyFalse), ApiEvent::SUCCESS, "7", falsyFalse},
        {"data truthy", Answer::reply("cas200", QJsonObject{{"session", "s"}}), ApiEvent::SUCCESS, "cas200",
         QJsonObject{{"session", "s"}}},
        {"null", Answer::json(QJsonValue::Null), ApiEvent::DATA_ERROR, "", QJsonValue::Null},
        {"zero", Answer::json(0), ApiEvent::DATA_ERROR, "", 0},
        {"plain text", Answer::text("Service unavailable"), ApiEvent::DATA_ERROR, "", QJsonValue::Undefined},
        {"HTTP 500", Answer::httpError(500, "boom"), ApiEvent::FAULT_ERROR, QString(),
         QJsonObject{{"statusCode", 500}, {"faultCode", "InternalServerError"}}},
    };
    for (const OutcomeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the wait below would be satisfied at once by the previous row's outcome,
        // and the checks would read that one.
        outcomes.clear();
        server.script(SERVICE, METHOD, row.answer);
        const RequestPtr request = wellFormed();
        ApiManager::send(request);
        ASSERT_TRUE(waitForOutcomes(1));
        const ApiEvent& event = outcomes.first();
        EXPECT_EQ(event.type, row.type);
        // QString compares null and empty as equal, so the null state needs its own check before
        // the texts are compared.
        EXPECT_EQ(event.resultCode.isNull(), row.resultCode.isNull());
        EXPECT_EQ(event.resultCode, row.resultCode);
        EXPECT_EQ(event.data, row.data);
        EXPECT_EQ(event.uid, request->uid);
        EXPECT_EQ(event.request, request);
    }
}

TEST_F(ApiManagerTest, PostsTheWholeRequestAsJson)
{
    const RequestPtr request = wellFormed();
    ApiManager::send(request);
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(server.log().last().body, request->toJson());
    EXPECT_EQ(server.log().last().contentType, "application/json; charset=UTF-8");
    EXPECT_TRUE(server.log().last().accepted()) << server.log().last().problems.join("; ").toStdString();
}

TEST_F(ApiManagerTest, ReportsARefusedConnectionAsAFault)
{
    // Listening without a port lets the system choose a free one. Once the socket is closed nobody
    // answers on that port, so the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    ApiManager::send(wellFormed(), "POST", QStringLiteral("http://127.0.0.1:%1/api/").arg(port));
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes.first().type, ApiEvent::FAULT_ERROR);
    EXPECT_TRUE(outcomes.first().resultCode.isNull());
    // No HTTP response ever came, so the status is 0 and the fault code carries the name of the
    // network error.
    EXPECT_EQ(outcomes.first().data,
              (QJsonObject{{"statusCode", 0}, {"faultCode", "ConnectionRefusedError"}}));
}

TEST_F(ApiManagerTest, ACancelledCallReportsNothing)
{
    server.holdNext(SERVICE, METHOD);
    const RequestPtr cancelled = wellFormed();
    ApiManager::send(cancelled);
    // Cancelling only after the server holds the call makes sure it is in flight, not still
    // waiting to be sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));
    ApiManager::cancel(cancelled->uid);
    server.releaseHeld();

    // A second call shows that reporting still works after the cancel. The wait after its outcome
    // gives a late report of the cancelled call time to appear, which would raise the count to
    // two.
    const RequestPtr next = wellFormed();
    ApiManager::send(next);
    ASSERT_TRUE(waitForOutcomes(1));
    QTest::qWait(50);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes.first().uid, next->uid);
}

TEST_F(ApiManagerTest, TwoCallsOfOneUidEachReportAndCancelStopsTheFirst)
{
    // The hold catches the first send, which takes the answer "first"; the second send passes
    // through and brings "second" back while the other is still open.
    server.holdNext(SERVICE, METHOD);
    server.script(SERVICE, METHOD, Answer::reply("first"));
    server.script(SERVICE, METHOD, Answer::reply("second"));
    const RequestPtr request = wellFormed();
    ApiManager::send(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));
    ApiManager::send(request);
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes.first().resultCode, "second");
    // The later call with this uid has already finished, so the cancel must still find the earlier
    // one. If it did not, releasing the held answer would add a second outcome.
    ApiManager::cancel(request->uid);
    server.releaseHeld();
    QTest::qWait(100);
    EXPECT_EQ(outcomes.size(), 1);
}

TEST_F(ApiManagerTest, AHungCallFailsAfterTheTransferTimeOut)
{
    // The held answer is not released, so only the short time limit can end this call. Qt names a
    // reply ended that way OperationCanceledError, and that name becomes the fault code.
    ApiManager::setTransferTimeout(300);
    server.holdNext(SERVICE, METHOD);
    ApiManager::send(wellFormed());
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes.first().type, ApiEvent::FAULT_ERROR);
    EXPECT_EQ(outcomes.first().data.toObject().value("faultCode"), "OperationCanceledError");
}

TEST_F(ApiManagerTest, DropsOutcomesWithoutACallback)
{
    // With an empty callback no outcome can mark the end of the call, so the test watches the
    // server's log instead and then allows time for a stray event.
    ApiManager::setCallbackListener({});
    ApiManager::send(wellFormed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.log().size() == 1; }));
    QTest::qWait(50);
    EXPECT_TRUE(outcomes.isEmpty());
}

TEST_F(ApiManagerTest, EveryCallStartProbesTheReachabilityAddress)
{
    ApiManager::send(wellFormed());
    ApiManager::send(wellFormed());
    ASSERT_TRUE(waitForOutcomes(2));
    // The probe runs apart from the calls, so its verdict may come after both outcomes and needs
    // its own wait. The check below asks for at least one probe, not for one per call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connectivity.isEmpty(); }));
    EXPECT_GE(server.probeCount(), 1);
    EXPECT_TRUE(connectivity.last().data.toBool());
    // A connectivity event belongs to no call, hence the null uid and request.
    EXPECT_TRUE(connectivity.last().uid.isNull());
    EXPECT_EQ(connectivity.last().request, nullptr);
    EXPECT_TRUE(ApiManager::available());
}

TEST_F(ApiManagerTest, CheckInternetStatusReportsTheVerdict)
{
    ApiManager::checkInternetStatus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connectivity.isEmpty(); }));
    EXPECT_TRUE(connectivity.first().data.toBool());
    EXPECT_EQ(connectivity.first().type, ApiEvent::INTERNET_CONNECTION);
}

TEST(ApiManagerAddress, IsUnavailableBeforeInit)
{
    // Tests in one process share the static state, so an address set by an earlier test has to be
    // dropped first.
    ApiManager::reset();
    EXPECT_FALSE(ApiManager::available());
}

TEST(ApiManagerAddress, AcceptsOnlyHttpsOrLoopback)
{
    // The whole host must match: 127.0.0.1.example.com only begins like the loopback address and
    // is refused. Plain http passes for loopback hosts, ftp does not even there, and the case of
    // scheme and host makes no difference.
    const QList<std::pair<const char*, bool>> rows{
        {"https://api.example.com/api/", true}, {"http://127.0.0.1:18080/api/", true},
        {"http://localhost:8080/api/", true},   {"http://[::1]:8080/api/", true},
        {"http://api.example.com/api/", false}, {"http://127.0.0.1.example.com/api/", false},
        {"ftp://127.0.0.1/api/", false},        {"", false},
        {"HTTPS://API.EXAMPLE.COM/api/", true},
    };
    for (const auto& [address, allowed] : rows)
        EXPECT_EQ(ApiManager::isAllowedAddress(QUrl(address)), allowed) << address;
}

TEST_F(ApiManagerTest, CallsToARefusedAddressFailWithoutLeavingTheApp)
{
    // Replaces the address in use for the calls that follow. The refusal still reaches the
    // listener as a fault, so a caller is not left waiting.
    ApiManager::init("http://api.example.com/api/");
    ApiManager::send(wellFormed());
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes.first().type, ApiEvent::FAULT_ERROR);
    EXPECT_EQ(server.log().size(), 0);
}

TEST_F(ApiManagerTest, DebugOutputHidesCredentials)
{
    // A message handler is a plain function pointer, so its lambda cannot capture and needs a
    // static list. The list outlives the test, hence the clear before use.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules("ovl.api.debug=true");
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { lines.append(message); });

    server.script(SERVICE, METHOD,
                  Answer::reply("cas400", QJsonObject{{"token", "issued-token-9"},
                                                      {"refreshToken", "issued-refresh-9"}}));
    const RequestPtr withSecrets = wellFormed();
    withSecrets->data.insert("token", "sent-token-1");
    withSecrets->data.insert("signature", "sent-signature-1");
    withSecrets->data.insert("session", "sent-session-1");
    withSecrets->data.insert("refreshToken", "sent-refresh-1");
    // Nested one level down, to show that hiding does not stop at the top-level keys.
    withSecrets->data.insert("item", QJsonObject{{"password", "4321"}});
    ApiManager::send(withSecrets);
    // The server refuses that one; this one brings the scripted tokens back.
    ApiManager::send(wellFormed());
    // Kept in a variable so that the handler and the filter rules are restored before an assertion
    // can leave the test. Otherwise later tests would go on writing into this list.
    const bool answered = waitForOutcomes(2);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules("");
    ASSERT_TRUE(answered);

    const QString output = lines.join("\n");
    // These two checks prove that the request and the answer were logged; with empty output the
    // search for secrets below would pass without showing anything.
    EXPECT_TRUE(output.contains(SERVICE)) << output.toStdString();
    EXPECT_TRUE(output.contains("cas400")) << output.toStdString();
    for (const char* secret : {"sent-token-1", "sent-signature-1", "sent-session-1", "sent-refresh-1", "4321",
                               "issued-token-9", "issued-refresh-9"})
        EXPECT_FALSE(output.contains(secret)) << secret;
}
