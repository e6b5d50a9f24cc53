/*
 * Drives MultiplePopup, in which a guest picks one variant of a product and a number of portions,
 * and checks what reaches the cart. Each open() reloads the catalogue with the given settings,
 * builds the pop-up and steps through its opening. Applying takes one of three paths: a plain
 * variant goes to the product list, a present to the present list, and a variant with modifiers
 * first opens a ModifiersPopup on top.
 */
#include "controls/popups/MultiplePopup.h"

#include "../ShellScreenKit.h"
#include "common/controls/ClStepper.h"
#include "controls/popups/ModifiersPopup.h"
#include "controls/renderers/MultipleRenderer.h"
#include "data/Cart.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/CatalogueMenu.h"
#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::CartObject;
using app::MultiplePopup;
using app::MultipleRenderer;

// Holds the clock, the stage and the current pop-up. The cart and the pop-up layer are reached
// through static calls, so they are not owned here.
class MultiplePopupTest : public testing::Test
{
protected:
    MultiplePopup* open(const QString& productId, const QJsonObject& settings = {})
    {
        // The splitter is a menu setting, so it has to be loaded before the pop-up reads the
        // product's names.
        testkit::loadCatalogueMenu(1, QStringLiteral("http://127.0.0.1:9/files"), settings);
        popup = new MultiplePopup(productId);
        kit.hear(popup);
        clock.advance(0.3);
        kit.stage.validate();
        return popup;
    }

    MultipleRenderer* row(int index) const
    {
        // Gives nullptr if the list has no renderer at that index, or one of another type.
        return qobject_cast<MultipleRenderer*>(popup->list()->rendererAt(index));
    }
    void act(platform::DisplayObject* object)
    {
        testkit::tap(object);
        kit.stage.validate();
    }
    void portions(int amount)
    {
        // Taps plus until the amount is reached. It can only raise the amount: a smaller number
        // than the current one does nothing.
        while (popup->stepper()->amount() < amount)
            act(popup->stepper()->rightButton());
    }
    // Button 1 is SELECT; button 0 is CANCEL.
    void apply() { act(popup->buttons()->buttonAt(1)); }

    static platform::PopUpManager* layer() { return platform::PopUpManager::current(); }

    testkit::HandClock clock;
    ShellScreenKit kit;
    QPointer<MultiplePopup> popup;
};

TEST_F(MultiplePopupTest, NamesSplitAtTheFirstSplitterOnlyWhenItIsSetAndOccurs)
{
    const struct
    {
        const char* splitter;
        QString title;
        QString first;
    } cases[] = {
        {" / ", "Cola", "0.33 l"},
        {"", "Cola / 0.33 l", "Cola / 0.33 l"},
        {" + ", "Cola / 0.33 l", "Cola / 0.33 l"},
    };
    // With " / " the name "Cola / 0.33 l" gives the title "Cola" and the row "0.33 l". The
    // splitter " + " does not occur in it, so both keep the full name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.splitter);
        open("106", {{"MODE_OVENLARK_CLUB_GROUPING_BY_NAME_SPLITTER", c.splitter}});
        EXPECT_EQ(popup->titleLabel()->text(), c.title);
        ASSERT_NE(row(0), nullptr);
        EXPECT_EQ(row(0)->nameLabel()->text(), c.first);
        popup->dispose();
    }

    open("106");
    EXPECT_EQ(popup->list()->dataProvider()->length(), 3);
    EXPECT_EQ(row(2)->nameLabel()->text(), "1 l");
    EXPECT_EQ(row(2)->priceLabel()->text(), "110 rub");
    EXPECT_TRUE(row(0)->check()->isSelected()) << "the first variant starts selected";
    EXPECT_EQ(popup->priceLabel()->text(), "60 rub");
    EXPECT_EQ(popup->buttons()->buttonAt(0)->label(), "CANCEL");
    EXPECT_EQ(popup->buttons()->buttonAt(1)->label(), "SELECT");
    clock.advance(0.5);
    kit.stage.savePng("multiple-popup");
    popup->dispose();

    open("108");
    EXPECT_EQ(popup->list()->dataProvider()->length(), 2) << "a variant the menu lacks is left out";
}

TEST_F(MultiplePopupTest, ThePriceFollowsTheSelectionAndNoSelectionAppliesNothing)
{
    open("106");
    // Prices are 60, 80 and 110. The last row gives 110, two portions 220, and moving to the
    // middle row keeps the portions: 2 * 80 = 160.
    act(row(2)->nameLabel());
    EXPECT_TRUE(row(2)->check()->isSelected());
    EXPECT_FALSE(row(0)->check()->isSelected());
    EXPECT_EQ(popup->priceLabel()->text(), "110 rub");
    portions(2);
    EXPECT_EQ(popup->priceLabel()->text(), "220 rub");
    act(row(1)->check());
    EXPECT_EQ(popup->list()->selectedIndex(), 1) << "the check selects its row";
    EXPECT_EQ(popup->priceLabel()->text(), "160 rub");

    // A tap on the check of the selected row clears the selection. The price is then 0 although
    // two portions are still set.
    act(row(1)->check());
    EXPECT_EQ(popup->list()->selectedIndex(), -1);
    EXPECT_EQ(popup->priceLabel()->text(), "0 rub");
    apply();
    // Waits as long as a closing would take, so a pop-up wrongly on its way out would be noticed.
    clock.advance(0.31);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(Cart::productList().isEmpty());
    EXPECT_TRUE(Cart::presentList().isEmpty());
}

TEST_F(MultiplePopupTest, APlainVariantAddsThePortionsToItsLineAndAPresentGoesInAtItsPoints)
{
    open("108");
    // Two portions are in the cart beforehand; applying 3 more must raise that line to 5 and not
    // start a second one.
    Cart::setProduct(CartObject(QJsonObject{{"id", "1082"}, {"price", 100}, {"amount", 2}}));
    act(row(1)->nameLabel());
    portions(3);
    apply();
    ASSERT_EQ(Cart::productList().size(), 1);
    EXPECT_EQ(Cart::getAmountOf("1082"), 5);
    EXPECT_EQ(Cart::productList().first().price, 100);
    clock.advance(0.31);
    EXPECT_EQ(kit.operations(), QStringList{"DESTROY"});

    kit.events.clear();
    open("106");
    // This variant shows 110 rub in the list, but it lands among the presents at its price in
    // points, 500.
    act(row(2)->nameLabel());
    apply();
    ASSERT_EQ(Cart::presentList().size(), 1);
    EXPECT_EQ(Cart::presentList().first().id, "1063");
    EXPECT_EQ(Cart::presentList().first().price, 500) << "its points price";
    EXPECT_EQ(Cart::presentList().first().amount, 1);
}

TEST_F(MultiplePopupTest, AVariantWithModifiersGoesThroughTheModifierPopUp)
{
    open("106");
    act(row(1)->nameLabel());
    portions(3);
    apply();
    auto* modifiers = layer()->findPopUp<app::ModifiersPopup>();
    ASSERT_NE(modifiers, nullptr);
    clock.advance(0.3);
    kit.stage.validate();
    // The portions chosen here are carried over, so the second pop-up starts at 3.
    EXPECT_EQ(modifiers->stepper()->amount(), 3);

    EXPECT_TRUE(testkit::pressBack(kit.stage.stage()));
    clock.advance(0.31);
    EXPECT_EQ(layer()->findPopUp<app::ModifiersPopup>(), nullptr) << "back closes only the top one";
    // The first pop-up stays open with its row still selected and nothing in the cart, so the
    // guest can apply again or choose another variant.
    ASSERT_FALSE(popup.isNull());
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(popup->list()->selectedIndex(), 1);
    EXPECT_TRUE(Cart::productList().isEmpty());

    apply();
    // The earlier ModifiersPopup is gone, so the pointer has to be fetched anew.
    modifiers = layer()->findPopUp<app::ModifiersPopup>();
    ASSERT_NE(modifiers, nullptr);
    clock.advance(0.3);
    kit.stage.validate();
    act(modifiers->applyButton());
    clock.advance(0.31);
    ASSERT_EQ(Cart::productList().size(), 1);
    EXPECT_EQ(Cart::productList().first().id, "1062");
    EXPECT_EQ(Cart::productList().first().price, 80);
    // No option was chosen, so the line is stored under "_", the empty set, at the variant's plain
    // price of 80.
    EXPECT_EQ(Cart::getAmountOf("1062", "_"), 3);
    EXPECT_EQ(layer()->popUpCount(), 0) << "apply closes both";
}

} // namespace
