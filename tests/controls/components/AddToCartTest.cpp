/*
 * Checks what AddToCart does when a product is pressed: open a call-back, variant or modifier
 * pop-up, or change the cart directly. WatchedPopups takes the place of the real pop-ups, noting
 * each request and handing out a bare object as the modifier pop-up. A test then sends events from
 * that object, as a guest's choice would, and reads the outcome from the static Cart. Products
 * come from the catalogue menu loaded by the fixture, so the ids in the tests stand for certain
 * mixes of variants and modifiers.
 */
#include "controls/components/AddToCart.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ProductPopups.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/ModifierSelection.h"
#include "platform/engine/DisplayObject.h"
#include "support/CatalogueMenu.h"
#include "values/Operations.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using app::AddToCart;
using app::Cart;
using app::Operations;
using app::Place;

// Keeps what the decision opened; the modifier pop-up is a plain object the test sends on.
class WatchedPopups : public app::ProductPopups
{
public:
    void openCallBack(const app::ProductObject& product) override { opened.append("callBack " + product.id); }
    void openVariants(const QString& productId) override { opened.append("variants " + productId); }
    platform::DisplayObject* openModifiers(const QString& productId, int amount) override
    {
        opened.append(QStringLiteral("modifiers %1 at %2").arg(productId).arg(amount));
        // Each opening replaces the previous object and destroys it, so a test has to fetch the
        // pointer again after every press.
        modifiers = std::make_unique<platform::DisplayObject>();
        // The caller gets a plain pointer to listen on; ownership stays here, which keeps the
        // object alive for the events sent later.
        return modifiers.get();
    }

    QStringList opened;
    std::unique_ptr<platform::DisplayObject> modifiers;
};

class AddToCartTest : public testing::Test
{
protected:
    AddToCartTest() { testkit::loadCatalogueMenu(); }
    // Cart, Place and the vocabularies are static and would otherwise reach the next test.
    ~AddToCartTest() override
    {
        Cart::reset();
        Place::reset();
        common::LocaleManager::reset();
    }

    void press(AddToCart& decision, const QString& id, const QString& operation = Operations::ADD)
    {
        decision.apply(Place::getProductById(id), operation);
    }

    static void send(platform::DisplayObject* popup, const QVariantMap& data)
    {
        popup->dispatchEventWith(common::CustomEvent::EVENT, false, data);
    }

    WatchedPopups popups;
};

TEST_F(AddToCartTest, TheFirstTestThatHoldsOpensItsPopUp)
{
    AddToCart level(popups, true);
    AddToCart favourites(popups, false);
    press(level, "15");                     // call-back with variants
    press(favourites, "15");                // no call-back requests here: its variants
    press(level, "16", Operations::REMOVE); // the pop-ups open whatever the operation
    press(level, "106");                    // variants, one with modifiers
    press(level, "108");                    // variants and modifiers
    press(level, "104");                    // modifiers
    // The tests run in the order call-back, variants, modifiers, and the first that holds decides:
    // 15 has variants but opens the call-back, and 108 has modifiers but opens its variants.
    EXPECT_EQ(popups.opened, (QStringList{"callBack 15", "variants 15", "callBack 16", "variants 106",
                                          "variants 108", "modifiers 104 at 1"}));
    // Opening a pop-up alone puts nothing in the cart.
    EXPECT_TRUE(Cart::productList().isEmpty());
}

TEST_F(AddToCartTest, PlainProductsStepByOneAndNeverBelowZero)
{
    AddToCart level(popups, true);
    int changes = 0;
    Cart::setCartChangeCallback([&changes] { ++changes; });
    press(level, "101");
    press(level, "101");
    EXPECT_EQ(Cart::getAmountOf("101"), 2);
    EXPECT_EQ(Cart::productList().first().price, 120);
    press(level, "101", Operations::REMOVE);
    press(level, "101", Operations::REMOVE);
    // Two adds and two removes bring the amount to 0, but the line itself is still in the list.
    ASSERT_EQ(Cart::productList().size(), 1) << "a line at 0 stays until the cart opens";
    EXPECT_EQ(Cart::getAmountOf("101"), 0);
    // A stale "REMOVE" of a reused tile.
    press(level, "101", Operations::REMOVE);
    EXPECT_EQ(Cart::getAmountOf("101"), 0);
    press(level, "107");
    EXPECT_EQ(Cart::getAmountOf("107"), 1) << "one variant is no choice";
    // Six presses were made: two adds and three removes of 101, then one add of 107. The count
    // matches them, with the remove at 0 included.
    EXPECT_EQ(changes, 6);
    EXPECT_TRUE(popups.opened.isEmpty());
}

TEST_F(AddToCartTest, OnlyTheModifierPopUpsFirstEventCounts)
{
    AddToCart level(popups, true);
    app::ModifierSelection selection;
    selection.productId = "104";
    // Two of an option at 30 on a product at 80 make the selection's price 80 + 2 * 30 = 140,
    // while the cart line keeps 80.
    selection.modifiers = QJsonObject{{"31", QJsonObject{{"id", "31"}, {"amount", 2}, {"price", 30}}}};
    selection.amount = 3;
    selection.price = 140;

    press(level, "104");
    send(popups.modifiers.get(), selection.toEvent());
    // The same event again must not count: the amount stays 3 and does not become 6.
    send(popups.modifiers.get(), selection.toEvent());
    ASSERT_EQ(Cart::productList().size(), 1);
    const app::CartObject line = Cart::productList().first();
    EXPECT_EQ(line.id, "104");
    EXPECT_EQ(line.price, 80) << "the product's own price, without its options";
    EXPECT_EQ(line.amount, 3);
    // The key is built from option id and amount, and together with the product id it tells cart
    // lines apart.
    EXPECT_EQ(line.modifiersId, "_31:2;");

    // The same set again adds up; a close first ends the listening.
    press(level, "104");
    send(popups.modifiers.get(), selection.toEvent());
    // A new press listens to a new pop-up, and the equal set joins the existing line: 3 + 3 = 6.
    EXPECT_EQ(Cart::getAmountOf("104", "_31:2;"), 6);
    press(level, "104");
    // The close event is the one event this pop-up gets to have counted, so the selection sent
    // after it leaves the amount at 6.
    send(popups.modifiers.get(), {{"operation", Operations::DESTROY}, {"screen", "modifiersPopup"}});
    send(popups.modifiers.get(), selection.toEvent());
    EXPECT_EQ(Cart::getAmountOf("104", "_31:2;"), 6);
}

} // namespace
