/*
 * Checks the bar that shows a product's price with its plus and minus buttons. The menu behind
 * Place and the cart behind Cart are static state: a test fills the cart, hands the bar a record
 * through showProduct() and reads its parts after validation. The bar does not change the cart on
 * a tap; it sends a CustomEvent with an operation and the record, and a listener has to do the
 * rest. Since the bar shows the cart as it was when the data was committed, a cart change needs a
 * new commit to become visible.
 */
#include "controls/fragments/ProductRendererAddFragment.h"

#include "../ShellScreenKit.h"
#include "common/events/CustomEvent.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/CartObject.h"
#include "platform/engine/Image.h"
#include "platform/themekit/FadeSkin.h"
#include "platform/themekit/RippleEffect.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "support/DemoMenu.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

#include <gtest/gtest.h>

namespace {

using app::AppTheme;
using app::Cart;
using app::Place;
using app::ProductAddBarItem;
using app::ProductRendererAddFragment;

class ProductRendererAddFragmentTest : public testing::Test
{
protected:
    ProductRendererAddFragmentTest()
    {
        // The menu has to be loaded before showProduct() looks a product up by its id.
        testkit::loadDemoMenu("cards", "180", "http://127.0.0.1:9/files");
        bar = kit.show(new ProductRendererAddFragment);
        bar->setWidth(360);
    }

    // Set up the cart before calling this: the buttons are laid out from the amount in the cart at
    // that moment. The index just travels with the record and comes back in the bar's events.
    void showProduct(const QString& id, int index = 0)
    {
        bar->setData(ProductAddBarItem::of(Place::getProductById(id), index));
        kit.stage.validate();
    }

    // Sets the line's amount rather than adding to it; an amount of 0 leaves Cart::getAmountOf()
    // at 0. The price is a filler that the bar's labels do not use: c101 still shows 350.
    static void putInCart(const QString& id, int amount)
    {
        app::CartObject line;
        line.id = id;
        line.price = 1;
        line.amount = amount;
        Cart::setProduct(line);
    }

    ShellScreenKit kit;
    ProductRendererAddFragment* bar;
};

TEST_F(ProductRendererAddFragmentTest, TheButtonsFollowTheProductAndTheCart)
{
    // Each row gives a product and its amount in the cart, then what the bar must show. For c101
    // the amount going from 0 to 2 brings out minus and amount and turns the plus quiet, while the
    // old price stays, as it depends on the product alone.
    const struct
    {
        const char* product;
        int inCart;
        bool minusAndAmount;
        QString plusStyle;
        bool oldPrice;
    } rows[] = {
        {"c101", 0, false, AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY, true},
        {"c101", 2, true, AppTheme::STYLE_BUTTON_PRIMARY_QUIET, true},
        // Modifiers, variants: the filled plus alone, also with lines in the cart.
        {"c105", 0, false, AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY, false},
        {"c106", 2, false, AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY, false},
        {"c102", 1, true, AppTheme::STYLE_BUTTON_PRIMARY_QUIET, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.product);
        // The cart outlives a row, so without this the 2 of c101 would still be there for the rows
        // after it.
        Cart::clear();
        if (row.inCart > 0)
            putInCart(row.product, row.inCart);
        showProduct(row.product);
        EXPECT_EQ(bar->minusButton()->isVisible(), row.minusAndAmount);
        EXPECT_EQ(bar->amountLabel()->isVisible(), row.minusAndAmount);
        if (row.minusAndAmount) {
            EXPECT_EQ(bar->amountLabel()->text(), QString::number(row.inCart));
        }
        EXPECT_EQ(bar->plusButton()->styleNames(), QStringList{row.plusStyle});
        EXPECT_EQ(bar->oldPriceLabel()->isVisible(), row.oldPrice);
        EXPECT_EQ(bar->strike()->isVisible(), row.oldPrice);
    }
}

TEST_F(ProductRendererAddFragmentTest, ThePlusLooksQuietWhileTheProductIsInTheCart)
{
    // What the guest sees of the plus: its resting background, its icon's colour, its ripple.
    const auto look = [this] {
        // Validation comes first, as skin, tint and ripple are settled there after a data change.
        // A missing tint reads as 0 and a missing ripple as Tab, a kind that neither expected look
        // has.
        kit.stage.validate();
        const platform::Button* plus = bar->plusButton();
        const auto* skin = qobject_cast<const platform::FadeSkin*>(plus->defaultSkin());
        const auto* ripple = plus->findChild<platform::RippleEffect*>(QString(), Qt::FindDirectChildrenOnly);
        return std::tuple{skin && !skin->textureForState(platform::ControlState::Up).isNull(),
                          plus->iconTint().value_or(0), ripple ? ripple->kind() : platform::RippleKind::Tab};
    };
    const std::tuple filled{true, QRgb(AppTheme::color(app::ColorName::white)),
                            platform::RippleKind::ActionButton};
    const std::tuple quiet{false, QRgb(AppTheme::color(app::ColorName::primary)),
                           platform::RippleKind::PrimaryQuiet};
    // The bar's taps change the cart as the card's pager does.
    bar->addEventListener(common::CustomEvent::EVENT, bar, [this](platform::Event& event) {
        // Stands in for the owner of the bar: ADD puts one piece in the cart, another operation
        // empties the line, and commitData() makes the bar read the cart again. Without that call
        // the plus would keep its old look.
        const QString operation = event.data().toMap().value("operation").toString();
        putInCart("c101", operation == app::Operations::ADD ? 1 : 0);
        bar->commitData();
    });
    testkit::HandClock clock;
    showProduct("c101");
    EXPECT_EQ(look(), filled);
    kit.stage.savePng("product-add-bar-empty");
    testkit::tap(bar->plusButton());
    // A second lets the touch effects run out, so that the resting look is compared and not the
    // pressed one.
    clock.advance(1);
    EXPECT_EQ(Cart::getAmountOf("c101"), 1);
    EXPECT_EQ(look(), quiet) << "in the cart";
    EXPECT_FALSE(bar->plusButton()->dropShadowEffect()) << "the pressed shadow went with the touch";
    kit.stage.savePng("product-add-bar-in-cart");
    testkit::tap(bar->minusButton());
    clock.advance(1);
    EXPECT_EQ(Cart::getAmountOf("c101"), 0);
    EXPECT_EQ(look(), filled) << "out of it again";
}

TEST_F(ProductRendererAddFragmentTest, PricesCarryTheCurrencyAfterABlankAndTheOldOneIsStruckAboveTheNew)
{
    showProduct("c101");
    EXPECT_EQ(bar->priceLabel()->text(), "350 rub");
    EXPECT_EQ(bar->oldPriceLabel()->text(), "400 rub");
    const platform::Label* price = bar->priceLabel();
    const platform::Label* old = bar->oldPriceLabel();
    // Compares right edges, not x, because the two labels differ in width with their texts.
    EXPECT_EQ(old->x() + old->width(), price->x() + price->width()) << "ends at the price's right edge";
    EXPECT_EQ(old->y() + old->height(), price->y()) << "just above the price";
    EXPECT_EQ(bar->strike()->width(), old->width());
    EXPECT_EQ(bar->strike()->height(), 1);
    kit.stage.savePng("product-add-bar");

    showProduct("c102");
    // A price with a fraction shows two decimals, whereas the whole 350 above shows none.
    EXPECT_EQ(bar->priceLabel()->text(), "99.50 rub");
}

TEST_F(ProductRendererAddFragmentTest, PlusAndMinusSendTheRecord)
{
    // With two pieces in the cart the minus is visible and can be tapped. No listener changes the
    // cart here, so both taps start from the same state.
    putInCart("c101", 2);
    showProduct("c101", 4);
    QList<QVariantMap> sent;
    bar->addEventListener(common::CustomEvent::EVENT, bar,
                          [&sent](platform::Event& event) { sent.append(event.data().toMap()); });
    testkit::tap(bar->plusButton());
    testkit::tap(bar->minusButton());
    ASSERT_EQ(sent.size(), 2);
    // The two operation strings differ in case, and listeners compare them exactly, so neither may
    // be normalised.
    EXPECT_EQ(sent[0].value("operation"), "add");
    EXPECT_EQ(sent[1].value("operation"), "REMOVE");
    // The record travels inside the event as a ProductAddBarItem value, and the index 4 given to
    // showProduct() comes back with it.
    const ProductAddBarItem item = sent[1].value("item").value<ProductAddBarItem>();
    EXPECT_EQ(item.id, "c101");
    EXPECT_EQ(item.index, 4);
}

} // namespace
