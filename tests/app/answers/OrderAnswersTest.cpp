/*
 * Follows orders through the app by scripted or built-in server answers: the check, the order,
 * payment by cash or bank, then its details, its review and the recheck of the chosen time. Cart
 * and User are static stores, so the tests compare them together with the screen stack, the open
 * alerts and the server's log. An order counts as ended when the cart and the current order are
 * empty and the stack is back at the main screen. Scripts must be set before the request that uses
 * them, and counts taken before the step they measure.
 */
#include "app/DispatchFixture.h"

#include "common/controls/Area.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/RatingBar.h"
#include "controls/fragments/OrderReviewFragment.h"
#include "controls/popups/InfoPopup.h"
#include "controls/popups/OrderReviewPopup.h"
#include "controls/renderers/InfoPopupRenderer.h"
#include "data/Cart.h"
#include "data/OrderTimeGrid.h"
#include "data/PayCards.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "utils/MainDispatcher.h"
#include "values/Operations.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <ctime>
#include <optional>

using app::ApiRequests;
using app::Cart;
using app::Screens;
using app::User;
using common::LocaleManager;

namespace {

class OrderAnswersTest : public DispatchFixture
{
protected:
    // The main screen, the cart and the check over it, and a pizza in the cart.
    void startOrdering(int paysystem)
    {
        startAtMain();
        openCheck(paysystem);
    }

    void createOrder()
    {
        // Waits only until the request is in the server's log, not until the app has handled the
        // answer. A test therefore waits afterwards for the alert, the screen or settle() that it
        // needs.
        ApiRequests::createOrder();
        ASSERT_TRUE(waitForCall("OrderController/CreateOrder"));
    }

    QString translated(const QString& key) { return LocaleManager::getTranslate(key); }
};

} // namespace

TEST_F(OrderAnswersTest, ACashOrderEmptiesTheCartReturnsToTheFirstScreenAndNamesTheOrder)
{
    startOrdering(app::PayTypes::MONEY);
    createOrder();
    // The wait ends as soon as the alert is there, early enough to find the screen transition
    // still running for the checks below.
    ASSERT_TRUE(testkit::waitUntil([this] { return !alertTitles().isEmpty(); }, WAIT_MS));

    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
    EXPECT_TRUE(main->navigator()->isTransitionActive());
    // After 0.6 of the one second the crossfade must still be active, which a shorter transition
    // would fail.
    advance(0.6);
    EXPECT_TRUE(main->navigator()->isTransitionActive()) << "a crossfade of one second";
    EXPECT_TRUE(waitForScreen(Screens::MAIN));

    EXPECT_EQ(alertTitles(), QStringList{translated("ALERT_TITLE_orc_400")});
    // value(0) gives an empty string when there is no alert text, so a missing alert fails the
    // comparison below and does not index an empty list.
    const QString text = alertTexts().value(0);
    EXPECT_EQ(text, translated("ALERT_TEXT2_orc_400").replace("[%ORDER_ID%]", "1001"));
    EXPECT_EQ(User::currentOrder()->value("id"), "1001");
    // The substring matches the GetPaymentInfo call of either bank: an order paid in cash asks
    // neither of them.
    EXPECT_TRUE(calls().filter("PaymentInfo").isEmpty());
}

TEST_F(OrderAnswersTest, ABankOrderKeepsTheCartAndAsksTheBankOfItsPaySystem)
{
    for (const auto& [paysystem, bank] : {std::pair{app::PayTypes::SBERBANK, "SberbankService"},
                                          {app::PayTypes::ALFABANK, "AlfaBankService"}}) {
        // The whole start is repeated for each bank, so the second round does not build on the
        // stack and cart of the first.
        startOrdering(paysystem);
        createOrder();
        ASSERT_TRUE(waitForCall(QString(bank) + "/GetPaymentForm")) << bank;
        ASSERT_TRUE(waitForScreen(Screens::BROWSER)) << bank;
        // Unlike a cash order, the two products stay until the bank confirms the payment, so that
        // a failed payment loses nothing.
        EXPECT_EQ(Cart::productAmount(), 2);
        EXPECT_TRUE(calls().contains(QString(bank) + "/GetPaymentInfo"));

        const QVariantMap page = probe()->data().toMap();
        EXPECT_EQ(page.value("screenType"), Screens::SCREEN_TYPE_PAY);
        EXPECT_EQ(page.value("title"), "SCREEN_BROWSER_TITLE_ORDERING");
        const QString order = User::currentOrder()->value("id").toString();
        // The expected path is built from the service name: "SberbankService" becomes
        // "sberbankservice", loses "service" and gives "/pay/sberbank/" followed by the order's
        // id.
        EXPECT_TRUE(page.value("url").toString().endsWith(
            "/pay/" + QString(bank).toLower().remove("service") + "/" + order))
            << page.value("url").toString().toStdString();
        EXPECT_TRUE(page.value("success").toString().endsWith("/payment/success"));
        EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::CHECK, Screens::BROWSER}));
    }
}

TEST_F(OrderAnswersTest, ThePaymentStateShowsItsStatusMessage)
{
    startOrdering(app::PayTypes::SBERBANK);
    // No order is created in this test, so the one to ask the bank about is set by hand.
    User::setCurrentOrder(QJsonObject{{"id", "77"}});
    // Statuses 1 and 2 have texts of their own, whether they come as a string or a number. Status
    // 3 and a missing status both fall to the error text, which offers no way to pay again but
    // only the closing button.
    const struct
    {
        QJsonObject state;
        QString text;
        QStringList buttons;
    } rows[] = {
        {{{"can_pay", false}, {"status", "1"}},
         "ALERT_TEXT_ps_sberbank_100_status_1",
         {"ALERT_BUTTON_CANCEL_ORDER", "ALERT_BUTTON_PAY_BY_MONEY"}},
        {{{"can_pay", false}, {"status", 2}},
         "ALERT_TEXT_ps_sberbank_100_status_2",
         {"ALERT_BUTTON_CANCEL_ORDER", "ALERT_BUTTON_PAY_BY_MONEY"}},
        {{{"can_pay", false}, {"status", 3}},
         "ALERT_TEXT_ps_sberbank_100_status_error",
         {"ALERT_BUTTON_DESTROY"}},
        {{{"can_pay", false}}, "ALERT_TEXT_ps_sberbank_100_status_error", {"ALERT_BUTTON_DESTROY"}},
    };
    for (const auto& row : rows) {
        server.script("SberbankService", "GetPaymentInfo", demo::Answer::reply("ps_sberbank_100", row.state));
        ApiRequests::getPaymentInfo();
        ASSERT_TRUE(settle());
        ASSERT_EQ(alertTexts(), QStringList{translated(row.text)}) << row.text.toStdString();
        // One empty title is expected, not an empty list: the alert is there, but its title has no
        // text.
        EXPECT_EQ(alertTitles(), QStringList{""}) << "the error picture takes the title's place";
        QStringList labels;
        for (const QString& key : row.buttons)
            labels << translated(key);
        EXPECT_EQ(alertButtons(), labels);
        // The back key closes the alert without choosing a button, so neither a cancelled order
        // nor a switch to cash disturbs the next row.
        testkit::pressBack(stage.stage());
        advance(0.4);
        EXPECT_TRUE(alertTitles().isEmpty());
    }
    EXPECT_EQ(Cart::productAmount(), 2) << "no payment state ends the order but the paid one";
}

TEST_F(OrderAnswersTest, AnOrderTheBankReportsPaidEndsTheRoad)
{
    startOrdering(app::PayTypes::ALFABANK);
    User::setCurrentOrder(QJsonObject{{"id", "1001"}});
    // The id must be the same one as in the current order above, because the bank's state is kept
    // for each order.
    server.payments().markPaid("1001");
    ApiRequests::getPaymentInfo();
    ASSERT_TRUE(testkit::waitUntil([this] { return !alertTexts().isEmpty(); }, WAIT_MS));
    EXPECT_EQ(alertTexts(),
              QStringList{translated("ALERT_TEXT_ps_alfabank_100_status_0").replace("[%ORDER_ID%]", "1001")});
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::currentOrder());
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
}

TEST_F(OrderAnswersTest, RefusedOrderReasonsListTheProductsAndASignInLeadsToTheLoginAndAnotherCheck)
{
    startOrdering(app::PayTypes::MONEY);
    // The refusal names a reason with two product ids. 101 becomes "Margherita" in the row's text,
    // while 999 adds nothing to it. The tags in the description must stay visible as plain
    // characters.
    server.script("OrderController", "CreateOrder",
                  demo::Answer::reply(
                      "orc_401",
                      QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_needAuth"},
                                                                    {"description", "<b>Sign in</b> for"},
                                                                    {"items", QJsonArray{"101", "999"}}}}}}));
    createOrder();
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::InfoPopup>().isEmpty(); }, WAIT_MS));
    app::InfoPopup* reasons = popUps<app::InfoPopup>().first();
    // The list is laid out before its first row is asked for. The cast gives null for a missing
    // row or one of another type, and the ASSERT stops there before the row is used.
    stage.validate();
    auto* row = qobject_cast<app::InfoPopupRenderer*>(reasons->list()->rendererAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text()->text(), "<b>Sign in</b> for Margherita");
    EXPECT_EQ(reasons->titleLabel()->text(), translated("popup_info_title_order_create_error"));
    ASSERT_EQ(reasons->buttons()->numButtons(), 2);

    testkit::tap(reasons->buttons()->buttonAt(0));
    ASSERT_TRUE(waitForScreen(Screens::LOGIN));
    // This setting carries the wish to order across the login: the sign-in below finds it, asks
    // for the check again and removes it.
    EXPECT_TRUE(User::getSettingByKey(app::Operations::ORDER_AFTER_LOGIN).toBool());

    signIn();
    EXPECT_FALSE(User::getSettingByKey(app::Operations::ORDER_AFTER_LOGIN).isValid());
    EXPECT_TRUE(calls().contains("OrderController/CreateCheck")) << "the check is asked for again";
    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::CHECK}))
        << "the login and the old check went, a new check came";
}

TEST_F(OrderAnswersTest, TheBanksPageReportsTheOutcomeAndCashEndsTheOrder)
{
    startOrdering(app::PayTypes::SBERBANK);
    createOrder();
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    ASSERT_TRUE(settle());

    // Stands for the bank page's report of a failed payment. It goes in as an event with the
    // fields that the page would send, so no real web page is needed.
    send({{"screen", Screens::BROWSER},
          {"operation", "PAY"},
          {"screenType", Screens::SCREEN_TYPE_PAY},
          {"value", false}});
    EXPECT_EQ(alertTitles(), QStringList{translated("ALERT_TITLE_ERROR_REPEAT_PAY")});
    // Choosing cash sends ChangePaySystem for the order that already exists; no second order is
    // created for it.
    pressAlertButton(translated("ALERT_BUTTON_PAY_BY_MONEY"));
    ASSERT_TRUE(waitForCall("PaymentService/ChangePaySystem"));
    // Looks for the title among all open alerts, as the one just pressed may still be closing. For
    // the same reason the text below is taken from the last alert.
    ASSERT_TRUE(testkit::waitUntil(
        [this] { return alertTitles().contains(translated("ALERT_TITLE_ps_300")); }, WAIT_MS));
    EXPECT_EQ(alertTexts().last(), translated("ALERT_TEXT2_ps_300").replace("[%ORDER_ID%]", "1001"));
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::currentOrder());
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
}

TEST_F(OrderAnswersTest, ThePagesSuccessEndsTheOrderOnlyOnceTheBankSaysItIsPaid)
{
    startOrdering(app::PayTypes::ALFABANK);
    createOrder();
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    ASSERT_TRUE(settle());
    // The same report is sent for every row and again after the payment, so the differences in
    // outcome come from the bank's state alone.
    const QVariantMap paid{{"screen", Screens::BROWSER},
                           {"operation", "PAY"},
                           {"screenType", Screens::SCREEN_TYPE_PAY},
                           {"value", true}};
    const QString retry = translated("ALERT_TITLE_ERROR_REPEAT_PAY");
    const auto state = [](const QJsonObject& data) { return demo::Answer::reply("ps_alfabank_100", data); };
    // Paid means that can_pay is false and the status is 0. The second, third and fourth rows each
    // miss one part of that: status 1, can_pay true, and no status at all. In every row the page's
    // claim of success must not end the order.
    const struct
    {
        const char* bank;
        std::optional<demo::Answer> answer; // none: the server's own, which says it can be paid
        QStringList titles;
        QStringList toasts;
    } rows[] = {
        {"can still be paid", std::nullopt, {retry}, {}},
        {"status 1", state({{"can_pay", false}, {"status", 1}}), {retry}, {}},
        {"status 0 but payable", state({{"can_pay", true}, {"status", 0}}), {retry}, {}},
        {"no status", state({{"can_pay", false}}), {retry}, {}},
        {"down", demo::Answer::httpError(500, "down"), {retry}, {translated("TOAST_FAULT_ERROR")}},
        {"its own refusal", demo::Answer::reply("ps_alfabank_101"), {""}, {}},
    };
    for (const auto& row : rows) {
        // Without a script the server answers from its own payment state, where order 1001 has not
        // been paid yet.
        if (row.answer)
            server.script("AlfaBankService", "GetPaymentInfo", *row.answer);
        send(paid);
        ASSERT_TRUE(settle()) << row.bank;
        EXPECT_EQ(alertTitles(), row.titles) << row.bank;
        EXPECT_EQ(toastTexts(), row.toasts) << row.bank;
        EXPECT_EQ(Cart::productAmount(), 2) << row.bank;
        EXPECT_TRUE(User::currentOrder()) << row.bank;
        // Everything shown is hidden and given time to go, since the titles and toasts are
        // compared as whole lists and a leftover would count in the next row.
        for (common::AlertPopup* alert : popUps<common::AlertPopup>())
            alert->hide();
        for (common::Toast* toast : popUps<common::Toast>())
            toast->hide();
        advance(0.4);
        // The page must still be open, because the next row sends its report from there.
        EXPECT_EQ(main->activeScreenId(), Screens::BROWSER) << row.bank;
    }

    const qsizetype profiles = server.log().of("ProfileController", "GetProfile").size();
    // From here the server's own state says paid. No script is set, so the same report now meets a
    // confirmed payment.
    server.payments().markPaid("1001");
    send(paid);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
    EXPECT_EQ(alertTitles(), QStringList{translated("ALERT_TITLE_ORDER_PAY_SUCCESS")});
    EXPECT_EQ(alertTexts(),
              QStringList{translated("ALERT_TEXT_ORDER_PAY_SUCCESS").replace("[%ORDER_ID%]", "1001")});
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::currentOrder());
    EXPECT_FALSE(User::checkDetails());
    EXPECT_EQ(server.log().of("ProfileController", "GetProfile").size(), profiles)
        << "signed out: nothing is asked";

    // Counted after the order has ended. With no current order left, a repeated report must not
    // add a request to the bank.
    const qsizetype asked = server.log().of("AlfaBankService", "GetPaymentInfo").size();
    send(paid);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.log().of("AlfaBankService", "GetPaymentInfo").size(), asked)
        << "a late report finds no order and asks nothing";
}

TEST_F(OrderAnswersTest, RefusalsShowTheMessageOfTheirCodeWithTheirWaysOut)
{
    startAtMain();
    const QString ok = "ALERT_BUTTON_OK", close = "ALERT_BUTTON_DESTROY",
                  cancel = "ALERT_BUTTON_CANCEL_ORDER", repeatPay = "ALERT_BUTTON_REPEAT_PAY",
                  cash = "ALERT_BUTTON_PAY_BY_MONEY", repeat = "ALERT_BUTTON_REPEAT";
    // Rows take one of three forms: no buttons means a toast, errorPicture an alert with the
    // picture and all its buttons, and otherwise an alert with a title.
    const struct
    {
        QStringList codes;
        QString service;
        QString method;
        // None: a toast; else an alert with these buttons, with the error picture or a title.
        QStringList buttons;
        // Rows that leave this out keep false and expect a title, so a row with the picture has to
        // say true.
        bool errorPicture = false;
    } rows[] = {
        {{"orc_302"}, "OrderController", "CreateCheck", {ok}},
        {{"orc_402"}, "OrderController", "CreateOrder", {ok}},
        {{"orc_1001"}, "OrderController", "HideOrder", {ok}},
        {{"orc_1101"}, "OrderController", "GetOrderTimeGrid", {ok}},
        {{"ors_801"}, "OrderService", "GetOrdersById", {}},
        {{"os900", "os901", "os902", "os903"}, "OrderService", "SendOrderReview", {close}},
        {{"ps_alfabank_101", "ps_alfabank_102", "ps_alfabank_103", "ps_alfabank_312"},
         "AlfaBankService",
         "GetPaymentInfo",
         {cancel, repeatPay, cash},
         true},
        {{"ps_sberbank_101", "ps_sberbank_102", "ps_sberbank_103", "ps_sberbank_312"},
         "SberbankService",
         "GetPaymentInfo",
         {cancel, repeatPay, cash},
         true},
        {{"ps_alfabank_601", "ps_alfabank_602", "ps_alfabank_603"},
         "AlfaBankService",
         "GetPaymentForm",
         {cancel, repeatPay, cash},
         true},
        {{"ps_sberbank_601", "ps_sberbank_602", "ps_sberbank_603"},
         "SberbankService",
         "GetPaymentForm",
         {cancel, repeatPay, cash},
         true},
        {{"ps_301", "ps_311", "ps_312", "ps_321", "ps_322"},
         "PaymentService",
         "ChangePaySystem",
         {cancel, repeat},
         true},
    };
    echoKeys({ok, close, cancel, repeatPay, cash, repeat});
    for (const auto& row : rows) {
        for (const QString& code : row.codes) {
            echoKeys({"TOAST_" + code, "ALERT_TITLE_" + code, "ALERT_TEXT_" + code});
            // For titled alerts only the first button is compared, which fits because those rows
            // have exactly one. A titled row with several buttons would need another expectation
            // here.
            const Shown expected = row.buttons.isEmpty() ? toastFor(code)
                                   : row.errorPicture    ? errorAlertFor(code, row.buttons)
                                                         : alertFor(code, row.buttons.first());
            EXPECT_EQ(shownForAnswer(code, row.service, row.method), expected) << code.toStdString();
        }
    }
}

TEST_F(OrderAnswersTest, ARefusedSwitchToCashOffersTheVeryRequestAgain)
{
    startOrdering(app::PayTypes::SBERBANK);
    User::setCurrentOrder(QJsonObject{{"id", "1001"}});
    // Scripted for one request: the repeated one gets the server's own answer, ps_300, as checked
    // below.
    server.script("PaymentService", "ChangePaySystem", demo::Answer::reply("ps_311"));
    ApiRequests::changePaySystem(app::PayTypes::MONEY);
    ASSERT_TRUE(settle());
    // A copy of the log entry, taken before the repeat adds its own, so that both can be compared.
    const demo::LoggedRequest refused = server.log().last();

    pressAlertButton(translated("ALERT_BUTTON_REPEAT"));
    ASSERT_TRUE(waitForCall("PaymentService/ChangePaySystem", 2));
    ASSERT_TRUE(settle());
    const demo::LoggedRequest again = server.log().of("PaymentService", "ChangePaySystem").last();
    // An equal uid shows that the same request was sent again and not a new one built with the
    // same data.
    EXPECT_EQ(again.body.value("uid"), refused.body.value("uid"));
    EXPECT_EQ(again.data.value("paySystem"), refused.data.value("paySystem"));
    EXPECT_EQ(again.resultCode, "ps_300");
    EXPECT_EQ(stack(), QStringList{Screens::MAIN}) << "the switch went through this time";
}

TEST_F(OrderAnswersTest, SavedCardsComeOnlyWithTheirOwnBanksNonEmptyAnswer)
{
    startAtMain();
    const QJsonArray cards{QJsonObject{{"id", "c1"}, {"name", "VISA **** 1111"}}};
    const QJsonArray other{QJsonObject{{"id", "c2"}, {"name", "MIR **** 2222"}}};
    // The rows build on each other. The first stores c1 and an empty list leaves it; the third
    // replaces it with c2 and an empty list leaves that. The last has a code that stored cards
    // before, but it answers RegisterOrder, so c1 must not come back.
    const struct
    {
        QString code;
        QString service;
        QString method;
        QJsonObject data;
        QString cardAfter;
    } rows[] = {
        {"ps_alfabank_700", "AlfaBankService", "GetBindings", {{"bindings", cards}}, "c1"},
        {"ps_alfabank_700", "AlfaBankService", "GetBindings", {{"bindings", QJsonArray{}}}, "c1"},
        {"ps_sberbank_800", "SberbankService", "GetSavedCards", {{"items", other}}, "c2"},
        {"ps_sberbank_800", "SberbankService", "GetSavedCards", {{"items", QJsonArray{}}}, "c2"},
        {"ps_sberbank_800", "SberbankService", "RegisterOrder", {{"items", cards}}, "c2"},
    };
    for (const auto& row : rows) {
        // What is shown does not matter here; the call is made for its effect on the stored cards.
        shownForAnswer(row.code, row.service, row.method, row.data);
        // The size stays 1 throughout: a new answer replaces the cards of the other bank and is
        // not added to them.
        ASSERT_EQ(app::PayCards::items().size(), 1) << row.method.toStdString();
        EXPECT_EQ(app::PayCards::items().first()["id"], row.cardAfter) << row.method.toStdString();
    }
}

TEST_F(OrderAnswersTest, AnOrdersDetailsOpenOverTheListAndAHiddenOrderLeavesIt)
{
    startOrdering(app::PayTypes::MONEY);
    signIn();
    createOrder();
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    advance(0.4);
    open(Screens::PROFILE);

    // 1001 is the id that the server gives to the order just created.
    ApiRequests::getOrdersById("1001");
    ASSERT_TRUE(waitForScreen(Screens::ORDER_DETAILS));
    EXPECT_EQ(probe()->data().toMap().value("id"), "1001");
    ASSERT_FALSE(probe()->seen.isEmpty());
    EXPECT_EQ(probe()->seen.first().event.resultCode, "ors_800")
        << "the screen gets the answer that opened it";

    ApiRequests::getProfileOrders();
    ASSERT_TRUE(settle());
    // Makes sure the order is in the history first, so that the empty list below is the work of
    // hideOrder.
    ASSERT_EQ(User::ordersHistory().size(), 1);
    ApiRequests::hideOrder("1001");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(User::ordersHistory().isEmpty());
    // Hiding the order also closes its details, which were open over the profile.
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::PROFILE}));

    // During a transition the details do not open; the answer still reaches the screen.
    server.holdNext("OrderService", "GetOrdersById");
    // The answer has to arrive while screens are changing. So the server holds it back, the test
    // waits until it is held, starts a transition and only then releases it. Releasing earlier
    // could open the details before the push.
    ApiRequests::getOrdersById("1001");
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    main->navigator()->pushScreen(Screens::NEWS, {}, platform::ScreenTransition::crossfade(1));
    ASSERT_TRUE(main->navigator()->isTransitionActive());
    server.releaseHeld();
    ASSERT_TRUE(settle());
    // Guards the setup: had the transition already ended, the answer would not have met it and the
    // checks below would prove nothing.
    EXPECT_TRUE(main->navigator()->isTransitionActive()) << "answered within the transition";
    ASSERT_TRUE(waitForScreen(Screens::NEWS));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::PROFILE, Screens::NEWS}));
    // The probe is now the news screen, which receives the details' answer although it did not ask
    // for it.
    ASSERT_FALSE(probe()->seen.isEmpty());
    EXPECT_EQ(probe()->seen.last().event.resultCode, "ors_800");
}

TEST_F(OrderAnswersTest, APaymentPageAddressReplacesTheOpenPagesAndAPayableOrderAsksForIt)
{
    startOrdering(app::PayTypes::SBERBANK);
    createOrder();
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    ASSERT_TRUE(settle());
    // Kept to compare the pointer later: the new address must reach this same page object, not a
    // second page put over it.
    ProbeScreen* page = probe();

    server.script(
        "SberbankService", "GetPaymentForm",
        demo::Answer::reply("ps_sberbank_600", QJsonObject{{"formUrl", "https://bank.example/pay/2"},
                                                           {"successUrl", "https://bank.example/ok"},
                                                           {"failUrl", "https://bank.example/fail"}}));
    // The bank says the order can be paid, whatever its status: the page address is asked.
    server.script("SberbankService", "GetPaymentInfo",
                  demo::Answer::reply("ps_sberbank_100", QJsonObject{{"can_pay", true}, {"status", 0}}));
    ApiRequests::getPaymentInfo();
    // The first GetPaymentForm belongs to createOrder above, so the second is the one caused by
    // the payable state.
    ASSERT_TRUE(waitForCall("SberbankService/GetPaymentForm", 2));
    ASSERT_TRUE(settle());
    EXPECT_EQ(probe(), page) << "no second page";
    EXPECT_EQ(page->data().toMap().value("url"), "https://bank.example/pay/2");
    EXPECT_EQ(page->data().toMap().value("fail"), "https://bank.example/fail");
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::CHECK, Screens::BROWSER}));
    EXPECT_EQ(Cart::productAmount(), 2);
}

TEST_F(OrderAnswersTest, AnOrderWithPresentsStopsTheFirstPresentAndANewCheckRefreshesTheOpenOne)
{
    startOrdering(app::PayTypes::MONEY);
    // A present lies in the cart as an item with price 0, next to the ordinary products.
    Cart::setPresent(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 0}}));
    // Taken while the check screen is active. The second check must fill that screen again, which
    // adds exactly one commit.
    const int commits = probe()->commits;
    ApiRequests::createCheck(true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::CHECK}))
        << "no second check screen";
    EXPECT_EQ(probe()->commits, commits + 1);
    EXPECT_TRUE(User::checkDetails());

    createOrder();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(User::disablePresent1());
    // The mark has to be in the saved state as well as in memory, where the line above finds it.
    EXPECT_TRUE(stateFile().value("disablePresent1").toBool());
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::checkDetails());
}

TEST_F(OrderAnswersTest, ATimeGridChecksTheChosenSlotAgainBeforeTheNextStep)
{
    startAtMain();
    open(Screens::CART);
    open(Screens::ORDER_SELF_TIME);
    open(Screens::ORDER_PERSONAL);
    Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 450}}));
    // A slot of tomorrow, so that the hour of the run does not matter.
    const QString day = QDateTime::currentDateTimeUtc().date().addDays(1).toString(Qt::ISODate);
    app::OrderTimeGrid::setCookingUnits(1);
    User::setOrderTimeFrom(day + " 10:00:00");
    User::setOrderTimeTo(day + " 10:15:00");
    // Builds a grid of one day with slots of 15 minutes. An empty busy list leaves every slot
    // free; the taken grid below holds a busy span equal to the chosen 10:00 to 10:15.
    const auto grid = [](const QString& date, const QJsonArray& busy) {
        return QJsonObject{
            {"items", QJsonArray{QJsonObject{
                          {"date", date}, {"name", "Tomorrow"}, {"interval", 15}, {"isBusy", busy}}}}};
    };
    const QJsonObject free = grid(day, {});
    const QJsonObject taken =
        grid(day, {QJsonObject{{"from", day + " 10:00:00"}, {"to", day + " 10:15:00"}}});
    const QString code = "orc_1100", service = "OrderController", method = "GetOrderTimeGrid";
    echoKeys({"alert_title_create_order", "alert_text_error_order_time_is_not_enabled_already",
              "ALERT_BUTTON_DESTROY"});

    // Answered while the personal data screen is on top: a free slot shows no message and leads on
    // to the check.
    EXPECT_EQ(shownForAnswer(code, service, method, free), Shown{});
    ASSERT_TRUE(waitForScreen(Screens::CHECK)) << "still free: the check is asked and comes";

    const Shown refused{{},
                        {"alert_title_create_order"},
                        {"alert_text_error_order_time_is_not_enabled_already"},
                        {"ALERT_BUTTON_DESTROY"}};
    // Counted before the refusal, to show that a taken slot does not send an order.
    const qsizetype orders = server.log().of("OrderController", "CreateOrder").size();
    // This grid has no entry for tomorrow, so the chosen slot cannot be found in it and counts as
    // taken. The answer comes while the check is open, and both the check and the personal data go
    // from the stack.
    EXPECT_EQ(shownForAnswer(code, service, method, grid("2000-01-01", {})), refused)
        << "the slot's day is gone: taken";
    EXPECT_EQ(server.log().of("OrderController", "CreateOrder").size(), orders);
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::ORDER_SELF_TIME}));

    // The refusal above went back to the slots, so the personal data screen is opened again to
    // repeat the case with a busy slot.
    open(Screens::ORDER_PERSONAL);
    EXPECT_EQ(shownForAnswer(code, service, method, taken), refused);
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::ORDER_SELF_TIME}))
        << "back to the slots to choose another";
    // The same free grid that led to the check earlier now arrives on the screen of slots itself
    // and must not move on from there.
    EXPECT_EQ(shownForAnswer(code, service, method, free), Shown{});
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::ORDER_SELF_TIME}));

    main->navigator()->popScreen();
    ASSERT_TRUE(waitForScreen(Screens::CART));
    // With the cart on top, the answer opens the screen of slots. So the same data has three
    // outcomes, depending on the active screen.
    shownForAnswer(code, service, method, free);
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::ORDER_SELF_TIME}));
}

TEST_F(OrderAnswersTest, TheRecheckFindsAnEarlyMorningSlotOnTheDayItWasListedOnEastOfUtc)
{
    struct Zone
    {
        const char* name;
        int hours;
    };
    // In POSIX zone names the sign is reversed: Etc/GMT-10 lies ten hours east of UTC, which
    // agrees with the 10 beside it.
    for (const Zone& zone : {Zone{"Europe/Moscow", 3}, Zone{"Etc/GMT-10", 10}}) {
        SCOPED_TRACE(zone.name);
        // TZ belongs to the whole process, and tzset makes the C library read it again. It is set
        // before the start, so that the app works in the zone from the beginning.
        qputenv("TZ", zone.name);
        tzset();
        startAtMain();
        open(Screens::CART);
        open(Screens::ORDER_SELF_TIME);
        open(Screens::ORDER_PERSONAL);
        Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 450}}));
        // The slot ending at 01:00 local time on the grid's first day, a day after tomorrow: in
        // UTC it ends on the day before.
        const QDate day = QDateTime::currentDateTimeUtc().date().addDays(2);
        // Local 01:00 is turned into UTC by subtracting the offset: three hours give 22:00 and ten
        // hours give 15:00, both on the day before the grid's first day.
        const QDateTime end = QDateTime(day, QTime(1, 0), Qt::UTC).addSecs(-3600 * zone.hours);
        app::OrderTimeGrid::setCookingUnits(1);
        // The chosen times are stored in UTC. In Moscow the slot runs from 21:30 to 22:00 of the
        // day before, so a search by the UTC date would miss the day it was listed on.
        User::setOrderTimeFrom(end.addSecs(-30 * 60).toString("yyyy-MM-dd HH:mm:ss"));
        User::setOrderTimeTo(end.toString("yyyy-MM-dd HH:mm:ss"));
        const QJsonObject grid{{"items", QJsonArray{QJsonObject{{"date", day.toString(Qt::ISODate)},
                                                                {"name", "First"},
                                                                {"interval", 30},
                                                                {"isBusy", QJsonArray()}}}}};

        EXPECT_EQ(shownForAnswer("orc_1100", "OrderController", "GetOrderTimeGrid", grid), Shown{});
        ASSERT_TRUE(waitForScreen(Screens::CHECK)) << "free: the check is asked and comes";
    }
    // Gives the process its usual zone back; otherwise tests that run later would compute their
    // times in the last zone of the loop.
    qunsetenv("TZ");
    tzset();
}

TEST_F(OrderAnswersTest, AReviewStaysWithWhatWasEnteredUntilTheServerAcceptsIt)
{
    startAtMain();
    echoKeys({"ALERT_BUTTON_DESTROY"});
    // A review push for order 123 opens the pop-up titled with it.
    app::MainDispatcher::dispatchEventWith(
        common::CustomEvent::EVENT, false,
        {{"screen", Screens::POPUP_ORDER_REVIEW},
         {"operation", "add"},
         {"pmd", QVariantMap{{"documentType", 8}, {"params", "review_123"}}}});
    advance(0.4);
    const QList<app::OrderReviewPopup*> reviews = popUps<app::OrderReviewPopup>();
    ASSERT_EQ(reviews.size(), 1);
    // A QPointer turns null when the pop-up is deleted, so the checks at the end can ask whether
    // it still exists.
    QPointer<app::OrderReviewPopup> review = reviews.first();
    EXPECT_EQ(review->orderId(), "123");
    EXPECT_TRUE(review->titleLabel()->text().contains("123"));
    // One tap gives the first row the value 3. The two other rows stay untouched, which makes the
    // sent answers 3, 0, 0.
    testkit::tap(review->row(0)->stars());
    review->comment()->setText("Cold soup");
    stage.validate();
    auto sendAndSettle = [&] {
        testkit::tap(review->buttons()->buttonAt(1));
        ASSERT_TRUE(settle());
        advance(0.4);
    };

    // A refusal for the first sending only. The later ones get the server's own answer.
    server.script("OrderService", "SendOrderReview", demo::Answer::reply("os901"));
    sendAndSettle();
    ASSERT_FALSE(review.isNull());
    EXPECT_FALSE(review->isClosing()) << "a refused review can be sent again";
    // The stars and the comment must survive the refusal, so that the guest can send again without
    // entering them anew.
    EXPECT_EQ(review->row(0)->value(), 3);
    EXPECT_EQ(review->comment()->text(), "Cold soup");
    const demo::LoggedRequest call = server.log().of("OrderService", "SendOrderReview").last();
    EXPECT_TRUE(call.accepted()) << call.problems.join("; ").toStdString();
    const QJsonObject& sent = call.data;
    EXPECT_EQ(sent.value("order"), "123");
    EXPECT_EQ(sent.value("answers").toArray(), (QJsonArray{3, 0, 0}));
    EXPECT_EQ(sent.value("comment"), "Cold soup");
    EXPECT_FALSE(sent.contains("camera"));
    EXPECT_TRUE(sent.value("holder").toObject().contains("id"));
    pressAlertButton("ALERT_BUTTON_DESTROY");
    advance(0.4);

    // The acceptance of a review of another order leaves this one open.
    ApiRequests::sendOrderReview(
        QJsonObject{{"order", "77"}, {"answers", QJsonArray{5, 5, 5}}, {"comment", ""}});
    ASSERT_TRUE(settle());
    advance(0.4);
    // Order 77 was accepted while 123 is on show: the pop-up closes only for the order it belongs
    // to.
    EXPECT_FALSE(review->isClosing());
    pressAlertButton("ALERT_BUTTON_DESTROY");
    advance(0.4);

    sendAndSettle();
    // After the acceptance the pop-up may already be deleted, still closing or disposed, and each
    // of these will do. The null check stands first, so that the others are not called on a
    // deleted object.
    EXPECT_TRUE(review.isNull() || review->isClosing() || review->isDisposed());
    // The three are the refused review, the one of order 77 and the accepted one.
    EXPECT_EQ(server.log().of("OrderService", "SendOrderReview").size(), 3);
}

TEST_F(OrderAnswersTest, DetailsWithoutAnOrderOpenNothingAndSaySoAsNotFound)
{
    startAtMain();
    echoKeys({"TOAST_ors_801"});
    // An empty list and a missing "items" field are both tried. The code is that of success, yet
    // the app must show the toast of ors_801, because there is no order to open.
    for (const QJsonObject& data : {QJsonObject{{"items", QJsonArray{}}}, QJsonObject{}}) {
        server.script("OrderService", "GetOrdersById", demo::Answer::reply("ors_800", data));
        ApiRequests::getOrdersById("5");
        ASSERT_TRUE(settle());
        advance(0.6);
        EXPECT_EQ(stack(), QStringList{Screens::MAIN});
        EXPECT_EQ(toastTexts(), QStringList{"TOAST_ors_801"});
        // Lets the toast run out, so that the second round finds only its own in the list.
        advance(5);
    }
}
