/*
 * Follows an order from its creation to its end: paid in cash, paid at a bank, refused, or left
 * with an unpaid state. Each test sets up the cart and the pay system, then lets the demo server
 * answer, as it stands or with a scripted reply. What is checked is the state the answer leaves
 * behind: the cart, the user's current order, the screen stack and the alerts. An ended order
 * empties the cart and leaves just the main screen, while an open one keeps its products.
 */
#include "DispatchFixture.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/InfoPopup.h"
#include "controls/renderers/InfoPopupRenderer.h"
#include "data/Cart.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

#include <QJsonArray>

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
        open(Screens::CART);
        open(Screens::CHECK);
        // The amount of 2 is what later checks read as an untouched cart, against 0 for an ended
        // order. Product 101 is also the one a refusal names as Margherita.
        Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 450}}));
        User::setPaysystem(paysystem);
        User::setDelivery({{"id", 1}});
    }

    void createOrder()
    {
        ApiRequests::createOrder();
        // A failed assertion leaves this helper alone; the test body carries on after the call.
        ASSERT_TRUE(waitForCall("OrderController/CreateOrder"));
    }

    QString translated(const QString& key) { return LocaleManager::getTranslate(key); }
};

} // namespace

TEST_F(OrderAnswersTest, ACashOrderEmptiesTheCartReturnsToTheFirstScreenAndNamesTheOrder)
{
    startOrdering(app::PayTypes::MONEY);
    createOrder();
    ASSERT_TRUE(testkit::waitUntil([this] { return !alertTitles().isEmpty(); }, WAIT_MS));

    EXPECT_EQ(Cart::productAmount(), 0);
    // The stack is already cut down to the main screen while the transition to it still runs.
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
    EXPECT_TRUE(main->navigator()->isTransitionActive());
    // After 0.6 seconds a shorter fade would be over. The wait below then gives the rest of the
    // second up to 1500 ms.
    advance(0.6);
    EXPECT_TRUE(main->navigator()->isTransitionActive()) << "a crossfade of one second";
    EXPECT_TRUE(waitForScreen(Screens::MAIN, 1500));

    EXPECT_EQ(alertTitles(), QStringList{translated("ALERT_TITLE_orc_400")});
    const QString text = alertTexts().value(0);
    EXPECT_EQ(text, translated("ALERT_TEXT2_orc_400").replace("[%ORDER_ID%]", "1001"));
    // The cash order stays the user's current order here, unlike the orders that end through a
    // payment answer, which clear it.
    EXPECT_EQ(User::currentOrder()->value("id"), "1001");
    // The filter matches part of a name, so one line covers the payment info call of both banks.
    EXPECT_TRUE(calls().filter("PaymentInfo").isEmpty());
}

TEST_F(OrderAnswersTest, ABankOrderKeepsTheCartAndAsksTheBankOfItsPaySystem)
{
    for (const auto& [paysystem, bank] : {std::pair{app::PayTypes::SBERBANK, "SberbankService"},
                                          {app::PayTypes::ALFABANK, "AlfaBankService"}}) {
        startOrdering(paysystem);
        createOrder();
        ASSERT_TRUE(waitForCall(QString(bank) + "/GetPaymentForm")) << bank;
        ASSERT_TRUE(waitForScreen(Screens::BROWSER)) << bank;
        EXPECT_EQ(Cart::productAmount(), 2);
        EXPECT_TRUE(calls().contains(QString(bank) + "/GetPaymentInfo"));

        const QVariantMap page = probe()->data().toMap();
        EXPECT_EQ(page.value("screenType"), Screens::SCREEN_TYPE_PAY);
        EXPECT_EQ(page.value("title"), "SCREEN_BROWSER_TITLE_ORDERING");
        // Read back instead of written out, because the second round creates another order on the
        // same server.
        const QString order = User::currentOrder()->value("id").toString();
        // "SberbankService" becomes "sberbankservice" and then "sberbank", so order 1001 gives an
        // address ending in "/pay/sberbank/1001".
        EXPECT_TRUE(page.value("url").toString().endsWith(
            "/pay/" + QString(bank).toLower().remove("service") + "/" + order))
            << page.value("url").toString().toStdString();
        EXPECT_TRUE(page.value("success").toString().endsWith("/pay/success"));
        EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::CHECK, Screens::BROWSER}));
    }
}

TEST_F(OrderAnswersTest, ThePaymentStateShowsItsStatusMessage)
{
    startOrdering(app::PayTypes::SBERBANK);
    // No order is created in this test, so the current one is set by hand.
    User::setCurrentOrder(QJsonObject{{"id", "77"}});
    // The status may come as text or as a number: "1" and 2 both find their own message. An
    // unknown status such as 3 and a missing one fall to the error message, which offers a single
    // button.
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
        // The list holds one empty title, so an alert is open; an empty list would mean there is
        // none.
        EXPECT_EQ(alertTitles(), QStringList{""}) << "the error picture takes the title's place";
        QStringList labels;
        for (const QString& key : row.buttons)
            labels << translated(key);
        EXPECT_EQ(alertButtons(), labels);
        // The alert must be gone before the next round, which expects exactly one text in the
        // list.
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
    // The id has to match the user's current order, as the payment info asked for next concerns
    // that order.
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
    // The refusal names two products. 101 is known and appears by its name, while 999 leaves no
    // trace in the row's text expected below.
    server.script("OrderController", "CreateOrder",
                  demo::Answer::reply(
                      "orc_401",
                      QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_needAuth"},
                                                                    {"description", "<b>Sign in</b> for"},
                                                                    {"items", QJsonArray{"101", "999"}}}}}}));
    createOrder();
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::InfoPopup>().isEmpty(); }, WAIT_MS));
    app::InfoPopup* reasons = popUps<app::InfoPopup>().first();
    stage.validate();
    auto* row = qobject_cast<app::InfoPopupRenderer*>(reasons->list()->rendererAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text()->text(), "<b>Sign in</b> for Margherita");
    EXPECT_EQ(reasons->titleLabel()->text(), translated("popup_info_title_order_create_error"));
    ASSERT_EQ(reasons->buttons()->numButtons(), 2);

    testkit::tap(reasons->buttons()->buttonAt(0));
    ASSERT_TRUE(waitForScreen(Screens::LOGIN));
    // The flag carries the wish to order across the login. It is used up by the sign-in: an
    // invalid value afterwards means the setting is gone, so a later login does not ask for a
    // check again.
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
    // The calls begun by the order finish first, so that what follows comes from the event sent
    // next.
    ASSERT_TRUE(settle());

    // A value of false is a failed payment. It leaves the order open and offers to pay again or in
    // cash.
    send({{"screen", Screens::BROWSER},
          {"operation", "PAY"},
          {"screenType", Screens::SCREEN_TYPE_PAY},
          {"value", false}});
    EXPECT_EQ(alertTitles(), QStringList{translated("ALERT_TITLE_ERROR_REPEAT_PAY")});
    pressAlertButton(translated("ALERT_BUTTON_PAY_BY_MONEY"));
    ASSERT_TRUE(waitForCall("PaymentService/ChangePaySystem"));
    // The earlier alert may still be listed, so the title is searched for and the text is taken
    // from the end of the list.
    ASSERT_TRUE(testkit::waitUntil(
        [this] { return alertTitles().contains(translated("ALERT_TITLE_ps_300")); }, WAIT_MS));
    EXPECT_EQ(alertTexts().last(), translated("ALERT_TEXT2_ps_300").replace("[%ORDER_ID%]", "1001"));
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::currentOrder());
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
}

TEST_F(OrderAnswersTest, ASuccessOfTheBanksPagePaysTheOrder)
{
    startOrdering(app::PayTypes::ALFABANK);
    createOrder();
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    ASSERT_TRUE(settle());
    // Counted before the payment, so that calls made while ordering do not matter; the comparison
    // at the end looks for new ones.
    const qsizetype profiles = server.log().of("ProfileController", "GetProfile").size();

    send({{"screen", Screens::BROWSER},
          {"operation", "PAY"},
          {"screenType", Screens::SCREEN_TYPE_PAY},
          {"value", true}});
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
    EXPECT_EQ(alertTexts(),
              QStringList{translated("ALERT_TEXT_ORDER_PAY_SUCCESS").replace("[%ORDER_ID%]", "1001")});
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::currentOrder());
    // The details of the check go together with the cart and the order, so nothing of the paid
    // order is left for the next one.
    EXPECT_FALSE(User::checkDetails());
    // Gives a late profile call the time to reach the log; without it the equal counts would prove
    // little.
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.log().of("ProfileController", "GetProfile").size(), profiles)
        << "signed out: nothing is asked";
}
