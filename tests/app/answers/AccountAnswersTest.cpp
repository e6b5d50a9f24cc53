/*
 * Plays server answers about the account to the running app and compares what is shown and stored
 * afterwards. An answer is scripted for a service and method, the matching request is sent, and
 * the checks wait until the app has settled. The results are read from the static User store, the
 * screen stack, the server's log of calls and the probe screen. Scripting has to come before
 * sending, and several tests build on the state that their earlier steps left, so the order of
 * steps matters.
 */
#include "app/DispatchFixture.h"

#include "data/Cart.h"
#include "data/User.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QJsonDocument>

using app::ApiRequests;
using app::Screens;
using app::User;

namespace {

// These are translation keys, not button texts. Tests hand them to echoKeys first and then compare
// the alerts by key, independent of the wording of a language.
const QString OK = QStringLiteral("ALERT_BUTTON_OK");
const QString CLOSE = QStringLiteral("ALERT_BUTTON_DESTROY");

// A saved address in the city of the demo accounts.
QJsonObject savedAddress(const QString& id)
{
    return {{"id", id}, {"addressValue", QJsonObject{{"cityId", 1}, {"house", "1"}}}};
}

class AccountAnswersTest : public DispatchFixture
{
protected:
    // The server answers the app's request with the code and these data.
    void answer(const QString& service, const QString& method, const QString& code, const QJsonObject& data,
                const std::function<void()>& send)
    {
        // The script goes in before the send, so the request finds this answer waiting. A failed
        // ASSERT in here returns from the helper alone: the calling test runs on with the failure
        // recorded.
        server.script(service, method, demo::Answer::reply(code, data));
        send();
        ASSERT_TRUE(settle());
    }

    void answerWithItems(const QString& service, const QString& method, const QString& code,
                         const QJsonArray& items, const std::function<void()>& send)
    {
        answer(service, method, code, {{"items", items}}, send);
    }

    static QStringList orderIds()
    {
        // Each order becomes "id:price", such as "1:450", so that a comparison shows which entry
        // won when an id came twice. The list is sorted because the order in the history is not
        // what the tests check.
        QStringList ids;
        for (const app::OrderModel& order : User::ordersHistory())
            ids.append(order.id + ":" + order.price);
        ids.sort();
        return ids;
    }
};

} // namespace

TEST_F(AccountAnswersTest, RefusalsAndConfirmationsShowTheMessageOfTheirCode)
{
    startAtMain();
    // Codes in one row are expected to look alike. The service and method name the request that
    // the answer belongs to, since a code is played as the reply to that call.
    const struct
    {
        QStringList codes;
        QString service;
        QString method;
        // Empty: a toast; else an alert with that one button.
        QString button;
    } rows[] = {
        {{"cas200"}, "ClientAuthService", "SendCodeToPhone", {}},
        {{"cas201", "cas202", "cas203"}, "ClientAuthService", "SendCodeToPhone", CLOSE},
        {{"cas301", "cas302", "cas303"}, "ClientAuthService", "CreateTokenBySession", {}},
        {{"cas500", "cas501"}, "ClientAuthService", "DeleteToken", {}},
        {{"prc201"}, "ProfileController", "GetProfile", {}},
        {{"prc301"}, "ProfileController", "SaveProfile", {}},
        {{"clc_201"}, "ClientController", "GetOrders", {}},
        {{"cus601"}, "ClientUserService", "UpdateFavoriteItem", {}},
        {{"cus701"}, "ClientUserService", "GetFavorites", {}},
        {{"cus801"}, "ClientUserService", "GetAddresses", {}},
        {{"cus_1300", "cus_1301"}, "ClientUserService", "RemoveClientAddress", {}},
        {{"cus_1400", "cus_1401", "cus_1402", "cus_1403", "cus_1404"},
         "ClientUserService",
         "AddSocialsActivity",
         OK},
        {{"loc_1000", "loc_1001", "loc_1002", "loc_1003", "loc_1004", "loc_1005", "loc_1006"},
         "LoyaltyController",
         "CreateTransactionForPromocode",
         OK},
    };
    echoKeys({OK, CLOSE});
    for (const auto& row : rows) {
        for (const QString& code : row.codes) {
            echoKeys({"TOAST_" + code, "ALERT_TITLE_" + code, "ALERT_TEXT_" + code});
            // The empty button picks the expectation: cas200 has none and must give a toast, while
            // cas201 must give an alert with the CLOSE button. The code is streamed to name the
            // failing one among many.
            EXPECT_EQ(shownForAnswer(code, row.service, row.method),
                      row.button.isEmpty() ? toastFor(code) : alertFor(code, row.button))
                << code.toStdString();
        }
    }
    EXPECT_FALSE(User::isAuthed()) << "a refused sign-in leaves the guest signed out";
}

TEST_F(AccountAnswersTest, TheGuestsListsFollowTheAnswersAndTheRequestsThatAskedThem)
{
    startAtMain();
    signIn();

    // Order 2 comes twice, at 900 under "items" and at 800 under "update". The expected "2:800"
    // shows that the update wins and adds no second entry.
    const QJsonObject orders{{"items", QJsonArray{QJsonObject{{"id", "1"}, {"price", "450"}},
                                                  QJsonObject{{"id", "2"}, {"price", "900"}}}},
                             {"update", QJsonArray{QJsonObject{{"id", "2"}, {"price", "800"}}}}};
    answer("ClientController", "GetOrders", "clc_200", orders, [] { ApiRequests::getProfileOrders(); });
    EXPECT_EQ(orderIds(), (QStringList{"1:450", "2:800"})) << "a later entry replaces one of the same id";

    User::setFavoriteProducts();
    // The flag is cleared first, so the true checked below can come only from the answer.
    User::setIsCheckedProfileFavorites(false);
    // One id is a string and the other a number on purpose: both must end up as strings in the
    // list.
    answerWithItems("ClientUserService", "GetFavorites", "cus700", {"101", 102},
                    [] { ApiRequests::getProfileFavorites(); });
    EXPECT_EQ(User::favoriteProducts(), (QStringList{"101", "102"}));
    EXPECT_TRUE(User::isCheckedProfileFavorites());
    // The request's own fields decide what changes.
    answer("ClientUserService", "UpdateFavoriteItem", "cus600", {},
           [] { ApiRequests::updateFavoriteItem("103", true); });
    // Both answers carry no data, so the ids can come only from the requests. Adding 103 to 101
    // and 102 and then removing 101 leaves 102 and 103.
    answer("ClientUserService", "UpdateFavoriteItem", "cus600", {},
           [] { ApiRequests::updateFavoriteItem("101", false); });
    EXPECT_EQ(User::favoriteProducts(), (QStringList{"102", "103"}));

    User::setIsCheckedProfileAddresses(false);
    answerWithItems("ClientUserService", "GetAddresses", "cus800", {savedAddress("a1"), savedAddress("a2")},
                    [] { ApiRequests::getProfileAddresses(); });
    ASSERT_EQ(User::addressHistory().size(), 2);
    EXPECT_TRUE(User::isCheckedProfileAddresses());
    // This answer is empty too: "a1" is known from the request alone, and "a2" has to stay.
    answer("ClientUserService", "RemoveClientAddress", "cus_1300", {},
           [] { ApiRequests::removeClientAddress("a1"); });
    ASSERT_EQ(User::addressHistory().size(), 1);
    EXPECT_EQ(User::addressHistory().first().id, "a2");
}

TEST_F(AccountAnswersTest, APointsHistoryIsCutToThirtyForTheAppAndTheScreenAlike)
{
    startAtMain();
    signIn();
    QJsonArray items;
    for (int i = 0; i < 45; ++i)
        items.append(QJsonObject{{"id", QString("t%1").arg(i)}, {"points", i}});
    // What the probe saw during the start and the sign-in is dropped, so that the size of 1 below
    // counts this answer only.
    probe()->seen.clear();
    answer("LoyaltyController", "GetTransactions", "loc_200", {{"items", items}, {"balance", 340}},
           [] { ApiRequests::getTransactions(); });

    QStringList kept, first;
    for (const QJsonValue transaction : User::loyaltyHistory())
        kept.append(transaction["id"].toString());
    for (int i = 0; i < 30; ++i)
        first.append(QString("t%1").arg(i));
    // Both lists are sorted as strings, where "t10" comes before "t2". The same sort on both sides
    // keeps them comparable, and the test fixes which thirty stay, not their order.
    kept.sort();
    first.sort();
    EXPECT_EQ(kept, first) << "the first thirty";
    EXPECT_EQ(User::client().loyalties, 340);
    ASSERT_EQ(probe()->seen.size(), 1);
    // The event handed to the screen is cut as well as the stored history: 45 entries were sent
    // and 30 arrive.
    EXPECT_EQ(probe()->seen.first().event.data["items"].toArray().size(), 30);
}

TEST_F(AccountAnswersTest, TheOutsideBalanceKeepsAZeroAndOnlyAMissingBalanceKeepsTheOldValue)
{
    startAtMain();
    signIn();
    // The starting balance differs from every balance in the rows, so the 0 of the first row
    // proves that the answer was stored.
    ASSERT_EQ(User::platius(), 120.5);
    // The rows run in this order on one stored value. The second sets 75, and the three after it,
    // with an empty item, no item and a null balance, must leave that 75. Moving a row changes
    // what the later ones expect.
    const struct
    {
        QJsonObject data;
        double balance;
    } rows[] = {
        {{{"item", QJsonObject{{"balance", 0}}}}, 0},
        {{{"item", QJsonObject{{"balance", 75}}}}, 75},
        {{{"item", QJsonObject{}}}, 75},
        {{}, 75},
        {{{"item", QJsonObject{{"balance", QJsonValue::Null}}}}, 75},
    };
    for (const auto& row : rows) {
        answer("PlatiusService", "GetCustomerDataByPhone", "ps900", row.data,
               [] { ApiRequests::getPlatius(); });
        EXPECT_EQ(User::platius(), row.balance) << QJsonDocument(row.data).toJson().toStdString();
    }
}

TEST_F(AccountAnswersTest, TheProfileIsStoredAndBringsTheCardsAndTheHistoryARefusalEmptiesIt)
{
    startAtMain();
    signIn();
    const QStringList before = calls();
    ApiRequests::getProfile();
    ASSERT_TRUE(settle());
    // Only the calls made since getProfile are kept. They are sorted because the order in which
    // the follow-up requests leave is not part of the check.
    QStringList after = calls().mid(before.size());
    after.sort();
    EXPECT_EQ(after, (QStringList{"AlfaBankService/GetBindings", "LoyaltyController/GetTransactions",
                                  "ProfileController/GetProfile", "SberbankService/GetSavedCards"}));
    EXPECT_EQ(User::client().id, "client-4567");
    EXPECT_EQ(stateFile().value("client").toObject().value("id"), "client-4567");

    // The count is taken just before the refusal, so exactly one more commit belongs to it.
    const int commits = probe()->commits;
    answer("ProfileController", "GetProfile", "prc201", {}, [] { ApiRequests::getProfile(); });
    EXPECT_TRUE(User::client().id.isEmpty());
    EXPECT_EQ(probe()->commits, commits + 1) << "the active screen is filled again";
}

TEST_F(AccountAnswersTest, ASignInWithAnOrderToFollowAsksTheCheckAndLeavesTheScreensBelow)
{
    startAtMain();
    open(Screens::PROFILE);
    open(Screens::LOGIN);
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 450}}));
    // The cart and the setting are filled before the sign-in, because its completion is what leads
    // on to the check.
    User::setSettingByKey(app::Operations::ORDER_AFTER_LOGIN, true);
    signIn();
    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::PROFILE, Screens::CHECK}))
        << "the login went, the check came over the profile";
    // An invalid value means that the setting is gone, not merely false: it served this one
    // sign-in.
    EXPECT_FALSE(User::getSettingByKey(app::Operations::ORDER_AFTER_LOGIN).isValid());
    EXPECT_TRUE(calls().contains("PlatiusService/GetCustomerDataByPhone"));
}

TEST_F(AccountAnswersTest, ASentCallbackRequestClosesTheFirstCallbackPopupAndSaysSo)
{
    startAtMain();
    echoKeys({"ALERT_TEXT_fb_100", OK});
    // An empty Shown stands for neither toast nor alert. The same answer is played again below
    // with pop-ups open, and only then is there something to show.
    EXPECT_EQ(shownForAnswer("fb_100", "FeedbackController", "SendMessage"), Shown{})
        << "sent from the feedback screen: nothing here";

    // Two pop-ups share one id, so the checks at the end can tell closing the first from closing
    // all of that kind.
    auto* first = new StandInPopup(Screens::POPUP_COMPLICATED_PRODUCT);
    auto* second = new StandInPopup(Screens::POPUP_COMPLICATED_PRODUCT);
    advance(0.35);
    EXPECT_EQ(shownForAnswer("fb_100", "FeedbackController", "SendMessage"),
              (Shown{{}, {""}, {"ALERT_TEXT_fb_100"}, {OK}}))
        << "the success picture in the title's place";
    EXPECT_TRUE(first->isClosing());
    EXPECT_FALSE(second->isClosing());
}
