/*
 * Drives the whole app through its ordering steps: opening and clearing the cart, going on to
 * delivery, repeating an old order and choosing a pick-up point. Each test starts at the main
 * screen, sends events made of a screen and an operation, then compares the navigator's history,
 * the cart, alerts and toasts. The cart, place and user data are static and shared with the app,
 * so the tests set them directly before sending the event that reads them.
 */
#include "app/DispatchFixture.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/NavigationDrawer.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "support/Wait.h"
#include "utils/MainDispatcher.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

using app::Cart;
using app::Operations;
using app::Place;
using app::Screens;
using app::User;
using common::LocaleManager;

namespace {

class OrderingOperationsTest : public DispatchFixture
{
protected:
    // App bar events name the base screen as sender, whichever screen is showing.
    static QVariantMap appBar(const QString& operation)
    {
        return {{"screen", Screens::BASE}, {"operation", operation}};
    }
    static QVariantMap from(const QString& screen, const QString& operation, const QVariantMap& fields = {})
    {
        // The two keys go in after the copy, so they win over entries of the same name in the
        // extra fields.
        QVariantMap data = fields;
        data.insert("screen", screen);
        data.insert("operation", operation);
        return data;
    }

    static void putInCart(const QString& id, int amount)
    {
        // The price of 450 is also what the repeat tests below get for product 101 from the menu.
        Cart::setProduct(app::CartObject(QJsonObject{{"id", id}, {"amount", amount}, {"price", 450}}));
    }
};

} // namespace

TEST_F(OrderingOperationsTest, TheCartButtonDoesNothingDuringATransitionOrOnTheCartAndKeepsOneCart)
{
    startAtMain();
    // The push is still sliding when the cart button is sent, which is what makes the router drop
    // it. The assert proves that the transition really runs; without it the test could pass for
    // another reason.
    main->navigator()->pushScreen(Screens::CHECK, {}, platform::ScreenTransition::slideLeft());
    ASSERT_TRUE(main->navigator()->isTransitionActive());
    send(appBar(Operations::CART));
    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CHECK})) << "dropped during the transition";

    // A line of amount 0 counts as no product: it goes in here, and the list is empty once the
    // cart screen has opened.
    putInCart("101", 0);
    send(appBar(Operations::CART));
    ASSERT_TRUE(waitForScreen(Screens::CART));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CHECK, Screens::CART}));
    EXPECT_TRUE(Cart::productList().isEmpty()) << "lines of amount 0 are dropped";

    // The cart is already on top. The history alone would not tell a replaced cart from an
    // untouched one, so the transition flag is checked as well.
    send(appBar(Operations::CART));
    advance(0.1);
    EXPECT_FALSE(main->navigator()->isTransitionActive());
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CHECK, Screens::CART}));

    // The history is now main, check, cart, product. The next tap takes the cart out of the middle
    // and puts it on top, so there are never two carts to go back through.
    open(Screens::PRODUCT);
    send(appBar(Operations::CART));
    ASSERT_TRUE(waitForScreen(Screens::CART));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CHECK, Screens::PRODUCT, Screens::CART}))
        << "the older cart has gone from the history";

    send(appBar(Operations::BACK));
    ASSERT_TRUE(waitForScreen(Screens::PRODUCT));
}

TEST_F(OrderingOperationsTest, ClearingAsksFirstAndOnlyItsClearButtonEmptiesTheCart)
{
    startAtMain();
    open(Screens::BROWSER);
    putInCart("101", 2);
    send(appBar(Operations::CLEAR));
    EXPECT_EQ(alertTitles(), QStringList{LocaleManager::getTranslate("ALERT_TITLE_CART_CLEAR")});
    EXPECT_EQ(alertButtons(), (QStringList{LocaleManager::getTranslate("ALERT_BUTTON_DESTROY"),
                                           LocaleManager::getTranslate("ALERT_BUTTON_CLEAR")}));
    // The count goes up once when the alert opens and once when it has closed, hence 1 here and 2
    // further down.
    EXPECT_EQ(probe()->popupChecks, 1) << "the web page steps aside for the alert";
    EXPECT_EQ(Cart::productAmount(), 2);

    pressAlertButton(LocaleManager::getTranslate("ALERT_BUTTON_DESTROY"));
    // The closing alert needs time to go before the second count can be seen.
    advance(0.5);
    EXPECT_EQ(Cart::productAmount(), 2);
    EXPECT_EQ(probe()->popupChecks, 2) << "the page comes back once the alert has gone";

    send(appBar(Operations::CLEAR));
    // Taken after the alert has opened, so that only commits caused by the clear button can raise
    // it.
    const int commits = probe()->commits;
    pressAlertButton(LocaleManager::getTranslate("ALERT_BUTTON_CLEAR"));
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_GT(probe()->commits, commits) << "the screen shows the empty cart";
}

TEST_F(OrderingOperationsTest, TheCartGoesOnByTheDeliveryKind)
{
    // One way out of the cart. atStart switches the setting, kinds are the deliveries of the city,
    // chosen is the delivery id the user already has, and pushed is what must end up above the
    // cart.
    struct Case
    {
        const char* name;
        bool atStart;
        QJsonArray kinds;
        // A null value means that no delivery was chosen. Ids come both as numbers and as strings,
        // and the cases use both forms.
        QJsonValue chosen;
        QStringList pushed;
    };
    // With the choice at start the stored id decides: 1 leads to the courier order, 2 to the
    // pick-up order, and 7 leaves the guest on the cart. Otherwise the number of kinds decides:
    // one goes straight on, two open the delivery choice.
    const QList<Case> cases{
        {"one kind skips the choice",
         false,
         QJsonArray{QJsonObject{{"id", "1"}}},
         {},
         {Screens::ORDER_COURIER}},
        {"several kinds ask",
         false,
         {QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}},
         {},
         {Screens::DELIVERY}},
        {"courier chosen at start", true, {}, 1, {Screens::ORDER_COURIER}},
        {"pick-up chosen at start", true, {}, "2", {Screens::ORDER_SELF}},
        {"an unknown kind stays", true, {}, 7, {}},
    };
    for (const Case& c : cases) {
        startAtMain();
        // The loaded data is copied, changed only in its cities and set again, so everything else
        // the app reads from it stays in place.
        QJsonObject data = Place::data();
        data.insert("cities",
                    QJsonArray{QJsonObject{{"id", 1}, {"name", "city_moscow"}, {"deliveries", c.kinds}}});
        Place::setData(data);
        Place::setHolderSettings({{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", c.atStart ? "Y" : "N"}});
        User::setDelivery(c.chosen.isNull() ? QJsonObject() : QJsonObject{{"id", c.chosen}});
        open(Screens::CART);

        send(from(Screens::CART, Operations::APPLY));
        // A fixed time instead of a wait for a screen, because the last case pushes nothing and
        // would have no screen to wait for.
        advance(0.6);
        EXPECT_EQ(stack(), QStringList({Screens::MAIN, Screens::CART}) + c.pushed) << c.name;
        // When the choice is skipped, the only kind must still be stored as the user's delivery,
        // since later steps have no other record of it.
        if (!c.atStart && c.kinds.size() == 1) {
            EXPECT_EQ(User::delivery().value("id"), "1") << c.name;
        }
    }
}

TEST_F(OrderingOperationsTest, ARepeatedOrderTakesTodaysPricesAndLeavesOutWhatTheMenuLost)
{
    startAtMain();
    open(Screens::ORDER_DETAILS);
    // Product 101 is listed at the old price of 10, and 999 is not on the menu. The repeat must
    // give 3 * 450 = 1350, not 30, with one line and a toast about the missing product.
    const QJsonObject order{{"id", "77"},
                            {"products", QJsonArray{QJsonObject{{"id", "101"}, {"amount", 3}, {"price", 10}},
                                                    QJsonObject{{"id", "999"}, {"amount", 1}}}}};
    send(from(Screens::ORDER_DETAILS, Operations::REPEAT, {{"item", order.toVariantMap()}}));
    ASSERT_TRUE(waitForScreen(Screens::CART));
    ASSERT_EQ(Cart::productList().size(), 1) << "no line without an id";
    EXPECT_EQ(Cart::productList().first().id, "101");
    EXPECT_EQ(Cart::productAmount(), 3);
    EXPECT_DOUBLE_EQ(Cart::totalPrice(), 3 * 450);
    EXPECT_EQ(toastTexts(), QStringList{LocaleManager::getTranslate("TOAST_REPEAT_ORDER_PRODUCTS_MISSING")});
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::ORDER_DETAILS, Screens::CART}));

    // With products in the cart the guest is asked first; continuing empties it and repeats.
    send(appBar(Operations::BACK));
    ASSERT_TRUE(waitForScreen(Screens::ORDER_DETAILS));
    // The amount of 1 checked below shows that this leaves a single product in the cart before the
    // guest answers.
    putInCart("101", 1);
    send(from(Screens::ORDER_DETAILS, Operations::REPEAT, {{"item", order.toVariantMap()}}));
    EXPECT_EQ(alertTitles(),
              QStringList{LocaleManager::getTranslate("ALERT_TITLE_REPEAT_ORDER_FROM_HISTORY")});
    EXPECT_EQ(Cart::productAmount(), 1) << "nothing is added before the guest agrees";
    pressAlertButton(LocaleManager::getTranslate("ALERT_BUTTON_CONTINUE"));
    ASSERT_TRUE(waitForScreen(Screens::CART));
    // The order's 3 alone: had the cart not been emptied first, the amount would be 4.
    EXPECT_EQ(Cart::productAmount(), 3);
}

TEST_F(OrderingOperationsTest, AProductListedTwiceIsRepeatedAsOneLineOfBothAmounts)
{
    startAtMain();
    open(Screens::ORDER_DETAILS);
    // The same id comes twice with amounts 1 and 2. They are added up to 3 in one line; if the
    // second replaced the first, the amount would be 2. Both are on the menu, so no toast appears.
    const QJsonObject order{
        {"id", "78"},
        {"products", QJsonArray{QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 10}},
                                QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 10}}}}};
    send(from(Screens::ORDER_DETAILS, Operations::REPEAT, {{"item", order.toVariantMap()}}));
    ASSERT_TRUE(waitForScreen(Screens::CART));
    ASSERT_EQ(Cart::productList().size(), 1);
    EXPECT_EQ(Cart::productList().first().amount, 3);
    EXPECT_DOUBLE_EQ(Cart::totalPrice(), 3 * 450);
    EXPECT_TRUE(toastTexts().isEmpty());
}

TEST_F(OrderingOperationsTest, ThePickupPointLeavesToTheMainScreenFromTheRootAndBackOtherwise)
{
    startAtMain();
    open(Screens::ORDER_SELF);
    send(from(Screens::ORDER_SELF, Operations::POINT));
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY_POINT));
    // Sent through the main dispatcher instead of the screen. The point was opened from the order,
    // so applying it goes back there and leaves no delivery point in the history.
    app::MainDispatcher::dispatchEventWith(common::CustomEvent::EVENT, false,
                                           from(Screens::DELIVERY_POINT, Operations::APPLY));
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::ORDER_SELF}));

    // From the drawer the pick-up point becomes the root of the history. With nothing beneath it
    // to go back to, applying it has to put the main screen in its place.
    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                                           QVariantMap{{"operation", Operations::POINT}});
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY_POINT));
    EXPECT_EQ(stack(), QStringList{Screens::DELIVERY_POINT});
    app::MainDispatcher::dispatchEventWith(common::CustomEvent::EVENT, false,
                                           from(Screens::DELIVERY_POINT, Operations::APPLY));
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
}
