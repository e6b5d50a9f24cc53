/*
 * Sends requests through ApiRequests to the fixture's server and judges them by what the server
 * logged and by the outcome events that come back. Most server tests go through exchange(), which
 * pairs one sending with one outcome, and some replace the clock so that the time fields can be
 * predicted. The RequestEnvelope tests need no server and check the text of the time, offset and
 * signature directly. The token refresh tests add an outcome handler that keeps expired requests
 * waiting until a refresh has succeeded or failed.
 */
#include "support/CatalogueFixture.h"

#include "common/utils/crypto/SHA.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/RequestManager.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "utils/RequestEnvelope.h"
#include "utils/TokenRefresh.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using app::ApiRequests;
using app::RequestEnvelope;
using app::TokenRefresh;
using app::User;
using common::ApiEvent;
using common::AuthModel;
using common::LoginModel;
using common::RequestManager;
using common::RequestModel;
using common::RequestPtr;
using common::SHA;

namespace {

// The pattern has to cover the whole string, not just a part of it. A missing key or a value of
// another JSON type gives false.
bool matches(const QJsonValue& value, const QString& pattern)
{
    return value.isString() && QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                                   .match(value.toString())
                                   .hasMatch();
}

} // namespace

class ApiRequestsTest : public CatalogueFixture
{
protected:
    // Sends one request and waits for its outcome.
    ApiEvent exchange(const RequestPtr& request)
    {
        // The count is taken before sending, so this call's outcome lands at index `before`: with
        // 2 outcomes present it waits for 3 and returns index 2. On a timeout value() gives a
        // default ApiEvent instead of reading past the end of the list.
        const qsizetype before = outcomes.size();
        ApiRequests::sendRequest(request);
        EXPECT_TRUE(waitForOutcomes(before + 1));
        return outcomes.value(before);
    }

    static RequestPtr profileRequest()
    {
        // The last argument asks for a signed call, which adds the token and signature to the
        // data.
        return RequestModel::create("ProfileController", "GetProfile", {}, true);
    }
};

TEST_F(ApiRequestsTest, AnUnsignedCallCarriesTheEnvelopeAndNoCredentials)
{
    // 14:07:09.123 at UTC+3.
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9, 123), QTimeZone(3 * 3600));
    // With a fixed clock the expected values follow by calculation: 14:07:09 minus three hours
    // gives the UTC timestamp 11:07:09, and the offset is -180 minutes.
    ApiRequests::setClock([moment] { return moment; });
    const RequestPtr request =
        RequestModel::create("OrderController", "HideOrder", {{"orderId", "7"}}, false);
    exchange(request);

    const demo::LoggedRequest& sent = server.log().last();
    EXPECT_TRUE(sent.accepted()) << sent.problems.join("; ").toStdString();
    QStringList keys = sent.body.keys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"data", "isSigned", "method", "service", "uid"}));
    EXPECT_TRUE(
        matches(sent.body.value("uid"), "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    EXPECT_EQ(sent.data.value("orderId"), "7");
    EXPECT_EQ(sent.data.value("lang"), "ru_RU");
    // The time is the epoch in milliseconds, a dot and four digits that the clock does not
    // determine, so only their form is checked.
    EXPECT_TRUE(matches(sent.data.value("time"), QString::number(moment.toMSecsSinceEpoch()) + "\\.\\d{4}"));
    EXPECT_EQ(sent.data.value("timestamp"), "2024-03-05 11:07:09");
    EXPECT_EQ(sent.data.value("timezoneOffset"), -180);
    // clientInfo travels as a string that holds JSON, not as a nested object. That is why its
    // quotes are escaped in the raw body and why it needs a second parse below.
    EXPECT_TRUE(sent.rawBody.contains(R"("clientInfo":"{\")")) << sent.rawBody.toStdString();
    const QJsonObject device =
        QJsonDocument::fromJson(sent.data.value("clientInfo").toString().toUtf8()).object();
    EXPECT_EQ(device.keys().size(), 7);
    // An unsigned call leaves both keys out altogether, whereas a signed call without a sign-in
    // sends the token key with a null value.
    EXPECT_FALSE(sent.data.contains("token"));
    EXPECT_FALSE(sent.data.contains("signature"));
}

TEST_F(ApiRequestsTest, SendingAgainKeepsTheUidAndStampsANewTime)
{
    onOutcome = nullptr; // the answers stay unhandled, so the record stays
    qint64 now = 1700000000000;
    // The clock captures `now` by reference, so adding 1500 below moves the second sending to
    // 1700000001500 without setting a new clock.
    ApiRequests::setClock([&now] { return QDateTime::fromMSecsSinceEpoch(now, QTimeZone::utc()); });
    const RequestPtr request = RequestModel::create("OrderController", "HideOrder", {}, true);
    exchange(request);
    now += 1500;
    exchange(request);

    ASSERT_EQ(server.log().size(), 2);
    EXPECT_EQ(server.log().at(0).body.value("uid"), server.log().at(1).body.value("uid"));
    EXPECT_TRUE(server.log().at(1).data.value("time").toString().startsWith("1700000001500."));
    // The time is part of the signed text, so a new time must give a new signature even though the
    // request is the same.
    EXPECT_NE(server.log().at(0).data.value("signature"), server.log().at(1).data.value("signature"));
    // Sending the same request twice leaves one record, not two.
    EXPECT_EQ(RequestManager::requests().size(), 1);
}

TEST(RequestEnvelope, TimeAlwaysEndsInFourDigits)
{
    // The second number is padded with zeros to four places, so 7 becomes ".0007" and 42 becomes
    // ".0042"; 9999 is the largest value that still fits.
    const QList<std::pair<quint32, QString>> rows{{0, "1700000000000.0000"},
                                                  {7, "1700000000000.0007"},
                                                  {42, "1700000000000.0042"},
                                                  {999, "1700000000000.0999"},
                                                  {9999, "1700000000000.9999"}};
    for (const auto& [digits, expected] : rows)
        EXPECT_EQ(RequestEnvelope::timeText(1700000000000, digits), expected);
}

TEST(RequestEnvelope, OffsetIsTheMinutesFromLocalTimeToUtc)
{
    // The sign is the reverse of the usual UTC offset: UTC+3 gives -180, and UTC-5:30 gives (5 *
    // 3600 + 1800) / 60 = 330.
    const QDate day(2024, 7, 1);
    EXPECT_EQ(RequestEnvelope::timezoneOffset(QDateTime(day, QTime(12, 0), QTimeZone(3 * 3600))), -180);
    EXPECT_EQ(RequestEnvelope::timezoneOffset(QDateTime(day, QTime(12, 0), QTimeZone(-5 * 3600 - 1800))),
              330);
    EXPECT_EQ(RequestEnvelope::timezoneOffset(QDateTime(day, QTime(12, 0), QTimeZone::utc())), 0);
}

TEST(RequestEnvelope, AGuestWhoNeverSignedInSignsWithNullPartsAndTheEmptyPinDigest)
{
    // Missing values enter the text as the word null, even inside the hashed phone part, which
    // becomes the digest of "+7null". The joined text is hashed once more as a whole, so the order
    // of the parts matters.
    const QString expected = SHA::getSHA256("ProfileControllerGetProfile1700000000000.0042null" +
                                            SHA::getSHA256("+7null") + "null" + SHA::getSHA256(""));
    EXPECT_EQ(RequestEnvelope::signature("ProfileController", "GetProfile", "1700000000000.0042", AuthModel(),
                                         LoginModel()),
              expected);
}

TEST_F(ApiRequestsTest, TheServerAcceptsTheSignatureOfAGuestWhoNeverSignedIn)
{
    const ApiEvent answer = exchange(profileRequest());
    const demo::LoggedRequest& sent = server.log().last();
    // The token key is present and holds JSON null; the server still has to accept the signature
    // calculated for it.
    EXPECT_TRUE(sent.data.value("token").isNull());
    EXPECT_TRUE(sent.data.contains("token"));
    EXPECT_TRUE(sent.accepted()) << sent.problems.join("; ").toStdString();
    EXPECT_EQ(answer.resultCode, "prc201"); // accepted, but there is no profile without a sign-in
}

TEST_F(ApiRequestsTest, TheServerAcceptsTheSmsStepAndTheSignedInGuestAndRefusesAChangedPin)
{
    signIn();
    const demo::LoggedRequest tokenCall =
        server.log().of("ClientAuthService", "CreateTokenBySession").first();
    EXPECT_EQ(tokenCall.data.value("token"), "");
    EXPECT_TRUE(tokenCall.accepted());

    EXPECT_EQ(exchange(profileRequest()).resultCode, "prc200");
    EXPECT_TRUE(server.log().last().accepted());

    // Only the client's pin changes here. The next call is signed with 9999 while the server still
    // checks against the pin from the sign-in, so it answers s151.
    User::login().password = "9999";
    EXPECT_EQ(exchange(profileRequest()).resultCode, "s151");
    EXPECT_EQ(server.log().last().problems, QStringList{"signature does not match"});
}

TEST_F(ApiRequestsTest, AWrongPinAtSignInIsRefused)
{
    // The login holds the digits alone because the signature puts "+7" in front by itself. The
    // phone argument below has to carry the prefix explicitly.
    User::login().login = PHONE_DIGITS;
    const ApiEvent code = exchange(RequestModel::create("ClientAuthService", "SendCodeToPhone",
                                                        {{"phone", "+7" + PHONE_DIGITS}}, false));
    // The session from the first answer must be stored before the token call, which reads it back
    // from User::auth(). The wrong pin is not sent as an argument; it shows through the signature.
    User::setAuth(AuthModel(QJsonObject{{"session", code.data.toObject().value("session")}}));
    User::login().password = "0000";
    const ApiEvent tokens = exchange(RequestModel::create("ClientAuthService", "CreateTokenBySession",
                                                          {{"session", User::auth().session}}, true));
    EXPECT_EQ(tokens.resultCode, "cas301");
}

// Plays the part of the answer handler: park on an expired token, resume on new tokens,
// drop when the refresh fails, and remove every other answered record.
class TokenRefreshTest : public ApiRequestsTest
{
protected:
    void SetUp() override
    {
        ApiRequestsTest::SetUp();
        onOutcome = [this](const ApiEvent& event) {
            if (event.resultCode == "s152") {
                // Returning here skips the removal below, so the record of the parked request
                // stays and can be sent again.
                TokenRefresh::park(event.uid);
                return;
            }
            RequestManager::remove(event.uid);
            if (event.resultCode == "cas400") {
                // Both tokens are stored before resume(), because the requests it sends again must
                // carry the new token and be signed with it.
                User::auth().token = event.data.toObject().value("token").toString();
                User::auth().refreshToken = event.data.toObject().value("refreshToken").toString();
                TokenRefresh::resume();
            } else if (event.type != ApiEvent::SUCCESS && TokenRefresh::isRefresh(event.request)) {
                // Only a failure of the refresh itself empties the parked list; an ordinary
                // request that fails leaves it alone.
                TokenRefresh::drop();
            }
        };
    }

    // Counts calls the server has logged, including a refresh whose answer is still being held.
    qsizetype refreshCount() const { return server.log().of("ClientAuthService", "RefreshToken").size(); }
};

TEST_F(TokenRefreshTest, ExpiredTokensLeadToOneRefreshAndEveryParkedRequestIsSentAgain)
{
    signIn();
    // Signing in produces outcomes of its own, so the waits below count from this number.
    const qsizetype signInOutcomes = outcomes.size();
    server.credentials().expireTokens();
    // The hold is set before anything is sent, since the refresh starts as soon as the first s152
    // is handled.
    server.holdNext("ClientAuthService", "RefreshToken");

    const RequestPtr first = profileRequest();
    const RequestPtr second = RequestModel::create("ClientController", "GetOrders", {}, true);
    ApiRequests::sendRequest(first);
    ApiRequests::sendRequest(second);
    ASSERT_TRUE(waitForOutcomes(signInOutcomes + 2));
    // A held refresh produces no outcome, so its arrival is awaited at the server instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));

    // A third expired call while the refresh runs is parked without a second refresh.
    const RequestPtr third = profileRequest();
    ApiRequests::sendRequest(third);
    ASSERT_TRUE(waitForOutcomes(signInOutcomes + 3));
    EXPECT_EQ(TokenRefresh::parked().size(), 3);
    EXPECT_EQ(refreshCount(), 1);

    const QString expiredSignature =
        server.log().of("ProfileController", "GetProfile").first().data.value("signature").toString();
    // Counted from the sign-in, the next wait covers three s152 answers, one refresh and three
    // repeated requests: 3 + 1 + 3 = 7.
    server.releaseHeld();
    // cas400, then the three answers of the re-sent requests.
    ASSERT_TRUE(waitForOutcomes(signInOutcomes + 7));
    EXPECT_EQ(refreshCount(), 1);
    EXPECT_TRUE(TokenRefresh::parked().isEmpty());

    for (const RequestPtr& request : {first, second, third}) {
        // A repeated request keeps its uid, so the uid gathers both sendings of one request: the
        // expired one first, then the accepted one.
        QList<demo::LoggedRequest> sendings;
        for (const demo::LoggedRequest& entry : server.log().entries()) {
            if (entry.body.value("uid") == request->uid)
                sendings.append(entry);
        }
        ASSERT_EQ(sendings.size(), 2);
        EXPECT_EQ(sendings[0].resultCode, "s152");
        EXPECT_NE(sendings[1].data.value("time"), sendings[0].data.value("time"));
        EXPECT_NE(sendings[1].data.value("signature"), sendings[0].data.value("signature"));
        EXPECT_EQ(sendings[1].data.value("token"), User::auth().token);
        EXPECT_TRUE(sendings[1].accepted());
    }
    EXPECT_NE(server.log().of("ProfileController", "GetProfile").last().data.value("signature"),
              expiredSignature);
    EXPECT_EQ(outcomes.last().type, ApiEvent::SUCCESS);
    EXPECT_TRUE(RequestManager::requests().isEmpty());
}

TEST_F(TokenRefreshTest, AFailedRefreshDropsTheParkedRequestsSoTheNextExpiryRefreshesAgain)
{
    signIn();
    const qsizetype signInOutcomes = outcomes.size();
    server.credentials().expireTokens();
    // The scripted error answers one refresh; the refresh after it reaches the normal handling and
    // succeeds.
    server.script("ClientAuthService", "RefreshToken", demo::Answer::httpError(500, "down"));

    ApiRequests::sendRequest(profileRequest());
    // s152, then the failed refresh.
    ASSERT_TRUE(waitForOutcomes(signInOutcomes + 2));
    EXPECT_EQ(outcomes.last().type, ApiEvent::FAULT_ERROR);
    // The list must be empty for the next expiry to start a refresh, because a request that joins
    // others already parked starts none.
    EXPECT_TRUE(TokenRefresh::parked().isEmpty());
    EXPECT_TRUE(RequestManager::requests().isEmpty());

    // The failed refresh brought no new tokens, so this call expires too. Two earlier outcomes
    // plus three new ones make the five awaited.
    ApiRequests::sendRequest(profileRequest());
    // s152, the refresh that works now, the re-sent profile.
    ASSERT_TRUE(waitForOutcomes(signInOutcomes + 5));
    EXPECT_EQ(refreshCount(), 2);
    EXPECT_EQ(outcomes.last().resultCode, "prc200");
}
