/*
 * Runs the app against the demo server and checks how answers about the session, and plain result
 * codes, are acted on. Each test starts at the main screen, changes what the server will answer,
 * calls ApiRequests or the answer handler, waits, then reads the server's log, the User data and
 * the toasts, alerts or screen events. A request refused for an expired token is parked in
 * TokenRefresh while one refresh runs, and is then sent again or dropped. Server changes have to
 * come before the call they concern, and settle() comes before checks that something did not
 * happen.
 */
#include "app/DispatchFixture.h"

#include "common/controls/ClBusyLoader.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "data/PayCards.h"
#include "data/User.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "utils/TokenRefresh.h"
#include "values/Screens.h"

#include <QJsonArray>

using app::ApiRequests;
using app::TokenRefresh;
using app::User;
using common::LocaleManager;

namespace {

// The busy loader of the run, and what the app shows on it from now on.
class ShownRequests : public common::BusyLoaderSink
{
public:
    // Takes the place of the current sink for the lifetime of this object and passes everything on
    // to it, so the real busy loader works as before. The old sink is read before setBusyLoader
    // replaces it; the other way round this object would forward to itself without end.
    ShownRequests() : mLoader(ApiRequests::busyLoader()) { ApiRequests::setBusyLoader(this); }
    ~ShownRequests() override { ApiRequests::setBusyLoader(mLoader); }

    void request(const common::RequestPtr& request) override
    {
        shown.append(request->uid);
        mLoader->request(request);
    }
    void removeRequestById(const QString& uid) override { mLoader->removeRequestById(uid); }

    QStringList shown;

private:
    common::BusyLoaderSink* mLoader;
};

class SessionAnswersTest : public DispatchFixture
{
protected:
    qsizetype refreshes() const { return server.log().of("ClientAuthService", "RefreshToken").size(); }

    // Each sending of the request of that uid, as the server logged it.
    QList<demo::LoggedRequest> sendings(const QString& uid) const
    {
        // A request sent again keeps its uid, so one uid can match several log entries. They come
        // out in log order, which lets callers take index 0 as the first sending and index 1 as
        // the repeat.
        QList<demo::LoggedRequest> found;
        for (const demo::LoggedRequest& entry : server.log().entries())
            if (entry.body.value("uid") == uid)
                found.append(entry);
        return found;
    }

    QString lastUid(const QString& method) const
    {
        // Searches from the end because the log still holds the calls made by the sign-in. For
        // GetProfile the first match from the front would be the sign-in's own request, with
        // another uid. Without a match the result is an empty string.
        for (qsizetype i = server.log().size() - 1; i >= 0; --i)
            if (server.log().at(i).method == method)
                return server.log().at(i).body.value("uid").toString();
        return {};
    }
};

} // namespace

TEST_F(SessionAnswersTest, ExpiredTokensShareOneRefreshAndTheRequestsGoAgainWithNewSignatures)
{
    startAtMain();
    signIn();
    // Created after the sign-in, so the list holds only uids of requests made below.
    ShownRequests loader;
    // The tokens expire only once the sign-in is done, so it is the next calls that get refused.
    // Holding the refresh answer keeps the refresh open until both requests have been refused and
    // parked; otherwise it could end before the second one joined, and the sharing would not be
    // tested.
    server.credentials().expireTokens();
    server.holdNext("ClientAuthService", "RefreshToken");

    ApiRequests::getProfile(true);
    ApiRequests::getTransactions();
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    // The held refresh shows only that the first refusal has arrived. The second request is
    // refused on its own time, so the parked count needs its own wait before the refreshes are
    // counted.
    ASSERT_TRUE(testkit::waitUntil([] { return TokenRefresh::parked().size() == 2; }, WAIT_MS));
    EXPECT_EQ(refreshes(), 1);
    const QString profile = lastUid("GetProfile");
    const QString transactions = lastUid("GetTransactions");
    EXPECT_EQ(loader.shown, QStringList{profile}) << "only the first sending is on the busy loader";

    server.releaseHeld();
    ASSERT_TRUE(waitForCall("ProfileController/GetProfile", 3)); // sign-in, expired, again
    ASSERT_TRUE(settle());
    EXPECT_EQ(refreshes(), 1);
    EXPECT_EQ(loader.shown, QStringList{profile}) << "the sendings again are not";
    for (const QString& uid : {profile, transactions}) {
        // Two entries under one uid are the refused sending and the repeat. The repeat must be
        // built anew and not replayed: its time and signature differ, and its token is the one
        // User holds after the refresh.
        const QList<demo::LoggedRequest> sent = sendings(uid);
        ASSERT_EQ(sent.size(), 2) << uid.toStdString();
        EXPECT_EQ(sent[0].resultCode, "s152");
        EXPECT_NE(sent[1].data.value("time"), sent[0].data.value("time"));
        EXPECT_NE(sent[1].data.value("signature"), sent[0].data.value("signature"));
        EXPECT_EQ(sent[1].data.value("token"), User::auth().token);
        EXPECT_TRUE(sent[1].accepted());
    }
    EXPECT_TRUE(User::isAuthed());
    EXPECT_TRUE(common::RequestManager::requests().isEmpty());
}

TEST_F(SessionAnswersTest, ARefusedRefreshSignsOutForgetsTheGuestAndDropsTheWaitingRequests)
{
    startAtMain();
    signIn();
    User::setLoyaltyHistory(QJsonArray{QJsonObject{{"id", "t1"}, {"points", 50}}});
    // These three checks make sure that the cards, the balance and the saved client exist before
    // the sign-out. Without them the checks for emptiness at the end could pass on data that was
    // never there.
    ASSERT_FALSE(app::PayCards::items().isEmpty()) << "the bank answered the guest's cards";
    ASSERT_EQ(User::platius(), 120.5);
    ASSERT_EQ(stateFile().value("client").toObject().value("id"), "client-4567");
    server.credentials().expireTokens();
    server.script("ClientAuthService", "RefreshToken", demo::Answer::reply("cas401"));

    ApiRequests::getProfile();
    ASSERT_TRUE(testkit::waitUntil([] { return !User::isAuthed(); }, WAIT_MS));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(User::auth().token.isEmpty());
    EXPECT_TRUE(User::auth().refreshToken.isEmpty());
    EXPECT_TRUE(User::auth().session.isEmpty());
    // Only the password is forgotten; the phone number stays as the login.
    EXPECT_EQ(User::login().password, "");
    EXPECT_EQ(User::login().login, "9001234567");
    EXPECT_TRUE(toastTexts().contains(LocaleManager::getTranslate("TOAST_cas401")));
    EXPECT_TRUE(TokenRefresh::parked().isEmpty());
    // The two entries are the sign-in's request and the refused one. A third would mean that the
    // parked request was sent again after the refresh had been refused.
    EXPECT_EQ(server.log().of("ProfileController", "GetProfile").size(), 2)
        << "the waiting request is dropped";
    // Nothing of the guest stays for the next one on the device.
    EXPECT_TRUE(std::isnan(User::platius()));
    EXPECT_TRUE(User::loyaltyHistory().isEmpty());
    EXPECT_TRUE(app::PayCards::items().isEmpty());
    EXPECT_TRUE(User::client().id.isEmpty());
    // A missing client object or id reads as an empty string here, so the check accepts a file
    // without the guest as well as one with a blank id.
    EXPECT_FALSE(stateFile().value("client").toObject().value("id").toString().contains("client"))
        << "the state file was written";
}

TEST_F(SessionAnswersTest, AFailedRefreshDropsTheWaitingRequestsSoTheNextExpiryRefreshesAgain)
{
    startAtMain();
    signIn();
    server.credentials().expireTokens();
    // The script covers one refresh. The second refresh further down gets the server's ordinary
    // answer, which is what lets the last request succeed.
    server.script("ClientAuthService", "RefreshToken", demo::Answer::httpError(500, "down"));

    ApiRequests::getProfile();
    ASSERT_TRUE(waitForCall("ClientAuthService/RefreshToken"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(toastTexts().contains(LocaleManager::getTranslate("TOAST_FAULT_ERROR")));
    EXPECT_TRUE(TokenRefresh::parked().isEmpty());

    // The failed refresh brought no new token, so this call is refused as well. It can start a
    // refresh of its own only if the failed one is no longer counted as running.
    ApiRequests::getProfile();
    ASSERT_TRUE(waitForCall("ClientAuthService/RefreshToken", 2)) << "a new expiry refreshes again";
    // Four sendings: the sign-in, the refused one that was dropped, the second refused one, and
    // its repeat after the good refresh. Had the first been kept in the parked list, there would
    // be a fifth.
    ASSERT_TRUE(waitForCall("ProfileController/GetProfile", 4));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.log().of("ProfileController", "GetProfile").last().resultCode, "prc200");
}

TEST_F(SessionAnswersTest, ARefreshThatMeetsAnExpiredTokenItselfIsRefusedAndHoldsNothingBack)
{
    startAtMain();
    signIn();
    server.credentials().expireTokens();
    // The refresh is now answered with "s152", the same code that makes other requests wait for a
    // refresh. If the refresh were parked like them, it would wait for itself, so it has to end in
    // the sign-out instead.
    server.auth().setRefreshExpired(true);

    ApiRequests::getProfile();
    ASSERT_TRUE(testkit::waitUntil([] { return !User::isAuthed(); }, WAIT_MS));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.log().of("ClientAuthService", "RefreshToken").last().resultCode, "s152");
    EXPECT_TRUE(toastTexts().contains(LocaleManager::getTranslate("TOAST_cas401")));
    EXPECT_TRUE(TokenRefresh::parked().isEmpty());
    EXPECT_TRUE(User::auth().token.isEmpty());

    // A later signed call goes out and comes back at once.
    User::setFeedbackMessage(
        QJsonObject{{"phone", "+71234567890"}, {"name", "Ann"}, {"title", "t"}, {"text", "x"}});
    ApiRequests::sendRecall();
    ASSERT_TRUE(waitForCall("FeedbackController/SendMessage"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(common::RequestManager::requests().isEmpty());
}

TEST_F(SessionAnswersTest, TheActiveScreenGetsTheAnswerAfterTheLoaderTheRecordAndTheHandling)
{
    startAtMain();
    signIn();
    ProbeScreen* screen = probe();
    ASSERT_NE(screen, nullptr);
    // Clears what the sign-in delivered to the screen, so the first entry seen next belongs to the
    // call below.
    screen->seen.clear();

    ApiRequests::getProfile(true);
    ASSERT_TRUE(testkit::waitUntil([&] { return !screen->seen.isEmpty(); }, WAIT_MS));
    // The first answer: the profile's own, which asks for more whose answers may follow at once.
    const ProbeScreen::Seen answer = screen->seen.first();
    EXPECT_EQ(answer.event.resultCode, "prc200");
    // Each Seen entry keeps the state of the app at the moment the event arrived, which is how the
    // order is tested: by then the request has left the busy loader and the register, and the
    // client is stored.
    EXPECT_FALSE(answer.onBusyLoader);
    EXPECT_FALSE(answer.registered);
    EXPECT_EQ(answer.clientId, "client-4567") << "the profile was stored first";
    ASSERT_TRUE(settle());

    server.credentials().expireTokens();
    server.holdNext("ClientAuthService", "RefreshToken");
    screen->seen.clear();
    ApiRequests::getTransactions();
    ASSERT_TRUE(testkit::waitUntil([&] { return !screen->seen.isEmpty(); }, WAIT_MS));
    EXPECT_EQ(screen->seen.first().event.resultCode, "s152");
    EXPECT_TRUE(screen->seen.first().registered) << "a request that waits for the refresh keeps its record";
    // The screen can see the "s152" answer before the refresh has reached the server. Releasing
    // before the server holds it would leave the later refresh held, so this wait has to come
    // first.
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    server.releaseHeld();
    ASSERT_TRUE(settle());

    screen->seen.clear();
    // The answer is no JSON, so the event arrives as DATA_ERROR. Its toast is already up and its
    // record gone when the screen is told.
    server.script("LoyaltyController", "GetTransactions", demo::Answer::text("<html>oops</html>"));
    ApiRequests::getTransactions();
    ASSERT_TRUE(testkit::waitUntil([&] { return !screen->seen.isEmpty(); }, WAIT_MS));
    EXPECT_EQ(screen->seen.first().event.type, common::ApiEvent::DATA_ERROR);
    EXPECT_TRUE(screen->seen.first().toasts.contains(LocaleManager::getTranslate("TOAST_FAULT_ERROR")));
    EXPECT_FALSE(screen->seen.first().registered);
}

TEST_F(SessionAnswersTest, ResultCodesMakeTheirMessageKeys)
{
    startAtMain();
    server.script("LoyaltyController", "GetTransactions", demo::Answer::reply("s151"));
    server.script("ProfileController", "GetProfile", demo::Answer::reply("prc201"));
    server.script("ClientAuthService", "SendCodeToPhone", demo::Answer::reply("cas201"));

    // Signed out, "s151" shows nothing.
    ApiRequests::sendRequest(common::RequestModel::create("LoyaltyController", "GetTransactions", {}, false));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(toastTexts().isEmpty());

    // The code goes to the number in the login, which has to be set by hand because nobody has
    // signed in yet.
    User::login().login = QStringLiteral("9001234567");
    ApiRequests::sendCodeToPhone();
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertTitles(), QStringList{LocaleManager::getTranslate("ALERT_TITLE_cas201")});
    EXPECT_EQ(alertTexts(), QStringList{LocaleManager::getTranslate("ALERT_TEXT_cas201")});
    pressAlertButton(LocaleManager::getTranslate("ALERT_BUTTON_DESTROY"));

    signIn();
    // The first "s151" was used up by the call made while signed out, so it is scripted again. The
    // same code now does show a toast, and its key has the prefix in lower case, unlike the other
    // codes here.
    server.script("LoyaltyController", "GetTransactions", demo::Answer::reply("s151"));
    ApiRequests::getTransactions();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(toastTexts().contains(LocaleManager::getTranslate("toast_s151")));
    EXPECT_FALSE(toastTexts().contains(LocaleManager::getTranslate("TOAST_s151")));

    ApiRequests::getProfile();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(toastTexts().contains(LocaleManager::getTranslate("TOAST_prc201")));
}

TEST_F(SessionAnswersTest, AConnectivityChangeStaysFromTheScreenAndAnUnknownCodeOnlyPassesThrough)
{
    startAtMain();
    open(app::Screens::CHECK);
    ProbeScreen* screen = probe();
    screen->seen.clear();
    common::ApiEvent connectivity;
    connectivity.type = common::ApiEvent::INTERNET_CONNECTION;
    connectivity.data = false;
    // The event is handed straight to the handler, without a request or the server. Delivery is
    // over when the call returns, so the checks need no wait.
    main->answers().api_eventHandler(connectivity);
    EXPECT_TRUE(screen->seen.isEmpty());
    EXPECT_TRUE(toastTexts().isEmpty());

    server.script("OrderController", "CreateCheck", demo::Answer::reply("orc_999"));
    ApiRequests::createCheck(true);
    ASSERT_TRUE(settle());
    // Exactly one event: the unknown code still reaches the screen and its request is struck from
    // the register, but neither a toast nor an alert is made for it.
    ASSERT_EQ(screen->seen.size(), 1);
    EXPECT_EQ(screen->seen.first().event.resultCode, "orc_999");
    EXPECT_FALSE(screen->seen.first().registered);
    EXPECT_TRUE(screen->seen.first().toasts.isEmpty());
    EXPECT_TRUE(screen->seen.first().alerts.isEmpty());
    EXPECT_EQ(probe(), screen) << "nothing moved";
}
