/*
 * Drives the cart screen with simulated taps and compares three things: what the static Cart
 * holds, what the rows and the order panel show, and which events leave the screen. A test fills
 * Cart first and then calls show(), which builds the screen and ties Cart's change callback to it,
 * so that later taps and direct cart changes reach the display. The strip and loyalty step
 * fixtures extend the same base with a clock moved by hand, which lets a fade, a fold or a hint be
 * read halfway. Cart, the pop-up factories and the texture cache are process-wide state, so
 * looping tests reset the cart before filling it and the fixtures take back the factories they
 * install.
 */
#include "controls/screens/CartScreen.h"

#include "../ShellScreenKit.h"
#include "common/controls/ClStepper.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "controls/fragments/CartConfirmFragment.h"
#include "controls/fragments/CartEmptyFragment.h"
#include "controls/popups/LoyaltyStepsCartPresentsPopup.h"
#include "controls/popups/LoyaltyStepsInfoBubble.h"
#include "controls/popups/LoyaltyStepsInfoPopup.h"
#include "controls/popups/PopupFactories.h"
#include "controls/renderers/CartLoyaltyStepsPresentRenderer.h"
#include "controls/renderers/CartRecommendedRenderer.h"
#include "controls/renderers/CartRenderer.h"
#include "controls/renderers/CartTitleRenderer.h"
#include "controls/renderers/LoyaltyStepsPresentRenderer.h"
#include "data/Cart.h"
#include "data/LoyaltySteps.h"
#include "data/User.h"
#include "models/ModifierSelection.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/PanelScreen.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/ScrollContainer.h"
#include "support/CartMenu.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QPointer>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::CartRenderer;
using app::CartScreen;
using testkit::productLine;

// Looks the expected text up by its key, so the tests that use it hold the screen to the right key
// and not to one wording.
QString translated(const char* key)
{
    return common::LocaleManager::getTranslate(QString::fromLatin1(key));
}

// The menu is loaded in the constructor, before a test body puts products into the cart. Names,
// prices and recommendations expected below come from that menu: product 101 is a soup at 300, 109
// a bread at 99.5.
class CartScreenTest : public testing::Test
{
protected:
    CartScreenTest() { testkit::loadCartMenu(); }

    // Fill the cart before calling this where the test is about the first display. The callback
    // holds a plain pointer to the new screen, so a second call ties Cart to the second screen.
    // The closing validate() brings rows, panel and header up to date, so a caller can read them
    // at once.
    CartScreen* show()
    {
        auto* screen = new CartScreen;
        screen->setSize(360, 640);
        kit.show(screen);
        // Set after the screen is on the stage, so no cart change can reach the handler while the
        // screen is still being put up.
        Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
        kit.stage.validate();
        return screen;
    }

    // Turns a group and an index within it into the list's flat row number, since group headers
    // take rows too: with one group, row 0 is the header and the first line comes after it. The
    // result is null when the row has no renderer or one of another type, so callers assert before
    // using it. Validating first matters after a cart change, which may have left rows waiting for
    // layout.
    CartRenderer* row(CartScreen* screen, int group, int index)
    {
        kit.stage.validate();
        return qobject_cast<CartRenderer*>(screen->list()->rendererAt(screen->list()->itemRow(group, index)));
    }

    // The tests read this count as the presence of the CLEAR button: 1 with lines in the cart, 0
    // without.
    static int rightButtons(CartScreen* screen)
    {
        return int(static_cast<platform::PanelScreen*>(screen)->header()->rightItems().size());
    }

    static QString total(CartScreen* screen) { return screen->panel()->textLabel()->text(); }

    ShellScreenKit kit;
};

TEST_F(CartScreenTest, AnEmptyCartShowsTheEmptyStateWhoseButtonLeadsToTheMenu)
{
    CartScreen* screen = show();
    EXPECT_TRUE(screen->emptyState()->isVisible());
    EXPECT_FALSE(screen->panel()->isVisible());
    EXPECT_EQ(rightButtons(screen), 0) << "no CLEAR";
    EXPECT_EQ(screen->emptyState()->messageLabel()->text(), translated("SCREEN_CART_MESSAGE_EMPTY"));
    EXPECT_EQ(static_cast<platform::PanelScreen*>(screen)->header()->title(),
              translated("SCREEN_CART_TITLE"));
    kit.stage.savePng("cart-empty");

    testkit::tap(screen->emptyState()->button());
    // The size is asserted before the element is read, because a tap that sent nothing would
    // otherwise index an empty list.
    ASSERT_EQ(kit.events.size(), 1);
    // The whole map is compared, so an additional key in the event would fail the test as well as
    // a wrong value.
    EXPECT_EQ(kit.events[0],
              (QVariantMap{{"screen", app::Screens::CART}, {"operation", app::Operations::MENU}}));
}

// The panel shows as soon as the cart has a line, but its order button needs a total above zero.
// The three carts separate the two rules: presents cost points and add nothing to the roubles, a
// product priced 0 gives 0 even three times, and 2 x 300 + 99.5 gives 699.50.
TEST_F(CartScreenTest, OrderingNeedsProductsWhoseTotalIsAboveZero)
{
    const struct
    {
        const char* name;
        QList<app::CartObject> products;
        QList<app::CartObject> presents;
        QString total;
        bool enabled;
    } carts[] = {
        {"presents alone", {}, {testkit::pointsPresent("110", 150, 2)}, "0 rub", false},
        {"a total of 0", {productLine("106", 3)}, {}, "0 rub", false},
        {"soup and bread", {productLine("101", 2), productLine("109", 1)}, {}, "699.50 rub", true},
    };
    for (const auto& cart : carts) {
        SCOPED_TRACE(cart.name);
        // Empties the cart of the previous case; otherwise its lines would add to this case's
        // total and group count.
        Cart::reset();
        for (const app::CartObject& line : cart.products)
            Cart::setProduct(line);
        for (const app::CartObject& line : cart.presents)
            Cart::setPresent(line);
        CartScreen* screen = show();
        EXPECT_TRUE(screen->panel()->isVisible());
        EXPECT_FALSE(screen->emptyState()->isVisible());
        EXPECT_EQ(rightButtons(screen), 1) << "CLEAR";
        EXPECT_EQ(total(screen), cart.total);
        EXPECT_EQ(screen->panel()->orderButton()->isEnabled(), cart.enabled);
        // Each case holds products or presents but not both, so there is one group and its header
        // sits at row 0. The header text then tells which kind of group it is.
        EXPECT_EQ(screen->list()->groupCount(), 1);
        auto* header = qobject_cast<app::CartTitleRenderer*>(screen->list()->rendererAt(0));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->titleLabel()->text(), cart.presents.isEmpty()
                                                    ? translated("SCREEN_CART_LIST_SUBHEADER_PRODUCTS")
                                                    : translated("SCREEN_CART_LIST_SUBHEADER_PRESENTS"));
        // The event list is shared by the three passes, so it is emptied right before the tap. For
        // a disabled button the expected outcome is an empty list, which leftovers would spoil.
        kit.events.clear();
        testkit::tap(screen->panel()->orderButton());
        EXPECT_EQ(kit.operations(), cart.enabled ? QStringList{app::Operations::APPLY} : QStringList{});
        // With a disabled button there is no first event to read, hence the guard.
        if (cart.enabled) {
            EXPECT_EQ(kit.events[0].value("screen"), app::Screens::CART);
        }
        // The screen is left within the pass, so the next case starts on a new one instead of
        // stacking a second cart screen over this one.
        screen->dispose();
    }
}

// Guards the number format of points. Six significant digits, which QString::number gives a double
// by default, would turn 1250000 into 1.25e+06 and 12999.99 into 13000; the label has to keep the
// full value in both cases.
TEST_F(CartScreenTest, APresentsPointsShowEveryDigit)
{
    const struct
    {
        double points;
        QString text;
    } cases[] = {
        {1250000, "1250000"},
        {12999.99, "12999.99"},
    };
    for (const auto& c : cases) {
        Cart::reset();
        Cart::setPresent(testkit::pointsPresent("110", c.points, 1));
        CartScreen* screen = show();
        CartRenderer* present = row(screen, 0, 0);
        ASSERT_NE(present, nullptr);
        EXPECT_EQ(present->priceLabel()->text(), c.text);
        screen->dispose();
    }
}

// Follows one line through amount 1, 0, 1 and 0 again. At 0 the line stays in Cart with its row
// covered, so the guest can take the step back; leaving the screen is what removes it. That makes
// productList().size() and getAmountOf() answer different questions: after the first minus they
// give 1 and 0.
TEST_F(CartScreenTest, ALineSetToZeroStaysUnderItsOverlayUntilTheScreenIsLeft)
{
    Cart::setProduct(productLine("101", 1));
    Cart::setPresent(testkit::pointsPresent("110", 150, 1));
    CartScreen* screen = show();
    // With both kinds in the cart the products are group 0 and the presents group 1. The two row
    // pointers are used until the screen is disposed, so the test also relies on rows being
    // updated in place when amounts change.
    CartRenderer* soup = row(screen, 0, 0);
    ASSERT_NE(soup, nullptr);
    EXPECT_EQ(soup->nameLabel()->text(), "Tomato soup");
    EXPECT_EQ(soup->priceLabel()->text(), "300 rub");
    EXPECT_FALSE(soup->pointsMark()->isVisible());
    // The present's 150 points are left out: the total is the soup's 300 alone.
    EXPECT_EQ(total(screen), "300 rub");
    CartRenderer* present = row(screen, 1, 0);
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->priceLabel()->text(), "150") << "points, no currency";
    EXPECT_TRUE(present->pointsMark()->isVisible());

    // Takes the amount from 1 to 0. The stepper gives way to the overlay and its add button, and
    // the order button is disabled because the total has dropped to 0, while the panel itself
    // stays for the line that is still there.
    testkit::tap(soup->stepper()->leftButton());
    kit.stage.validate();
    EXPECT_EQ(Cart::getAmountOf("101"), 0);
    EXPECT_EQ(Cart::productList().size(), 1) << "the line stays";
    EXPECT_FALSE(soup->stepper()->isVisible());
    EXPECT_TRUE(soup->overlay()->isVisible());
    ASSERT_TRUE(soup->addButton()->isVisible());
    EXPECT_EQ(soup->addButton()->label(), translated("RENDERER_CART_BUTTON"));
    EXPECT_EQ(total(screen), "0 rub");
    EXPECT_FALSE(screen->panel()->orderButton()->isEnabled());
    EXPECT_TRUE(screen->panel()->isVisible());
    EXPECT_EQ(rightButtons(screen), 1) << "CLEAR stays";
    kit.stage.savePng("cart-zero-line");

    // The present is changed while the soup stands at zero, to show that a change in one group
    // neither revives nor drops the other group's zero line.
    testkit::tap(present->stepper()->rightButton());
    EXPECT_EQ(Cart::getAmountOf("110"), 2);
    EXPECT_EQ(Cart::getAmountOf("101"), 0) << "a present's change leaves the products alone";
    EXPECT_EQ(total(screen), "0 rub");

    // The add button restores the line with amount 1, in the same row: overlay away, stepper back,
    // and 1 x 300 in the total.
    testkit::tap(soup->addButton());
    kit.stage.validate();
    EXPECT_EQ(Cart::getAmountOf("101"), 1);
    EXPECT_TRUE(soup->stepper()->isVisible());
    EXPECT_FALSE(soup->overlay()->isVisible());
    EXPECT_EQ(soup->stepper()->amount(), 1);
    EXPECT_EQ(total(screen), "300 rub");

    // Leaves a zero line behind on purpose and disposes of the screen without another layout pass,
    // so the clean-up is seen to come from leaving.
    testkit::tap(soup->stepper()->leftButton());
    screen->dispose();
    EXPECT_TRUE(Cart::productList().isEmpty()) << "leaving drops the zero line";
    // After the soup is dropped the present is the sole line. It is enough to keep the cart from
    // counting as empty, so the panel shows and not the empty state.
    CartScreen* again = show();
    EXPECT_EQ(again->list()->groupCount(), 1) << "the presents alone";
    EXPECT_TRUE(again->panel()->isVisible());
}

// Both lines carry product id 105, and the modifiers id made from the chosen options tells them
// apart. A lookup by product id alone would mix up their amounts, which is why the two steppers
// are moved in opposite directions.
TEST_F(CartScreenTest, TwoSetsOfOneProductChangeApartByTheirDifference)
{
    // QJsonObject keeps its keys in string order, where "12" comes before "3". The label is
    // expected in number order, with 3 first, so these two ids show whether the options are sorted
    // as numbers.
    const QString small =
        Cart::getModifiersId(QJsonObject{{"12", QJsonObject{{"id", "12"}, {"amount", 2}, {"price", 40}}},
                                         {"3", QJsonObject{{"id", "3"}, {"amount", 1}, {"price", 30}}}});
    // An empty set of options has an id of its own as well, and this one is used to look the plain
    // line up again.
    const QString plain = Cart::getModifiersId(QJsonObject{});
    Cart::setProduct(productLine("105", 1, small));
    Cart::setProduct(productLine("105", 2, plain));
    CartScreen* screen = show();
    CartRenderer* withOptions = row(screen, 0, 0);
    CartRenderer* without = row(screen, 0, 1);
    ASSERT_NE(withOptions, nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(withOptions->modifiersLabel()->text(), "Cheese 1pcs.,Ham 2pcs.")
        << "3 before 12, no comma at the end";
    EXPECT_EQ(withOptions->priceLabel()->text(), "310 rub") << "200 + 30 + 2 x 40";
    EXPECT_EQ(without->modifiersLabel()->text(), "");
    // One line with options at 310 and two plain ones at 200 each: 310 + 400 = 710.
    EXPECT_EQ(total(screen), "710 rub");
    kit.stage.savePng("cart-modifier-sets");

    testkit::tap(without->stepper()->rightButton());
    // The plain line has gone from 2 to 3 and the other from 1 to 0, so the total becomes 3 x 200
    // + 0 x 310 = 600. The emptied line still counts in productList(), which stays at two entries.
    testkit::tap(withOptions->stepper()->leftButton());
    EXPECT_EQ(Cart::getAmountOf("105", plain), 3);
    EXPECT_EQ(Cart::getAmountOf("105", small), 0);
    EXPECT_EQ(Cart::productList().size(), 2);
    EXPECT_EQ(total(screen), "600 rub");
    // Brings the line back through its own row, so it must return under the same set of options
    // and leave the plain line at 3.
    testkit::tap(withOptions->addButton());
    EXPECT_EQ(Cart::getAmountOf("105", small), 1);
    EXPECT_EQ(Cart::getAmountOf("105", plain), 3);
}

// At the upper limit a plus still goes through to Cart: the amount stays at MAX_AMOUNT, yet one
// change is reported. A stepper that simply ignored the tap would leave the counter at 0.
TEST_F(CartScreenTest, PlusAtTheTopWritesTheSameAmountAgainAndRefreshes)
{
    Cart::setProduct(productLine("101", CartRenderer::MAX_AMOUNT));
    CartScreen* screen = show();
    int changes = 0;
    // Set after show(), which installs a callback of its own. From here on the counter receives
    // the changes, so setting up the line isn't counted.
    Cart::setCartChangeCallback([&changes] { ++changes; });
    testkit::tap(row(screen, 0, 0)->stepper()->rightButton());
    EXPECT_EQ(Cart::getAmountOf("101"), CartRenderer::MAX_AMOUNT);
    EXPECT_EQ(changes, 1);
}

TEST_F(CartScreenTest, FourQuickTapsOnAStepperAddFourAndFourMoreTakeThemAway)
{
    Cart::setProduct(productLine("101", 1));
    CartScreen* screen = show();
    // Through the window: the second tap of each quick pair comes as a double click.
    testkit::quickTaps(kit.stage.stage(), testkit::centreOf(row(screen, 0, 0)->stepper()->rightButton()), 4);
    EXPECT_EQ(Cart::getAmountOf("101"), 5);
    // The row is looked up again for the second run, so the tap point comes from the layout after
    // the first four changes. The amount goes 1 + 4 = 5 and then 5 - 4 = 1; a lost or doubled tap
    // would show in either sum.
    testkit::quickTaps(kit.stage.stage(), testkit::centreOf(row(screen, 0, 0)->stepper()->leftButton()), 4);
    EXPECT_EQ(Cart::getAmountOf("101"), 1);
}

// A cart line can outlive its product in the menu. Its price and amount come from the line itself,
// so it still counts and can be changed, while the name and picture, which the menu would supply,
// fall back to an empty text and the default texture.
TEST_F(CartScreenTest, ALineWhoseProductLeftTheMenuShowsAnEmptyNameAndThePlaceholder)
{
    Cart::setProduct(productLine("101", 1));
    Cart::setProduct(
        app::CartObject(QJsonObject{{"id", "gone"}, {"price", 10}, {"amount", 2}, {"modifiersId", "_"}}));
    CartScreen* screen = show();
    CartRenderer* gone = row(screen, 0, 1);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->nameLabel()->text(), "");
    EXPECT_TRUE(gone->picture()->texture() == app::Assets::defaultTexture.texture());
    EXPECT_EQ(gone->stepper()->amount(), 2) << "counted as a line without options";
    testkit::tap(gone->stepper()->leftButton());
    EXPECT_EQ(Cart::getAmountOf("gone"), 1);
    // One soup at 300 plus the one remaining piece at 10.
    EXPECT_EQ(total(screen), "310 rub");
}

TEST_F(CartScreenTest, ClearingEmptiesTheScreenAtOnce)
{
    Cart::setProduct(productLine("101", 1));
    CartScreen* screen = show();
    Cart::clear();
    // Commits the emptied cart to the screen by hand; the validate() after it then settles what is
    // visible.
    screen->commitData();
    kit.stage.validate();
    EXPECT_TRUE(screen->emptyState()->isVisible());
    EXPECT_FALSE(screen->panel()->isVisible());
    EXPECT_EQ(rightButtons(screen), 0);
}

class CartStripTest : public CartScreenTest
{
protected:
    CartStripTest()
    {
        app::PopupFactories::add(app::Screens::POPUP_MODIFIERS, [this](const QVariant& argument) {
            opened.append(argument.toMap().value("productId").toString());
            auto* made = new platform::DisplayObject;
            kit.stage.add(made);
            popup = made;
            return made;
        });
    }
    // The registered factory captures this fixture, so it has to be gone from the process-wide
    // table before the fixture is.
    ~CartStripTest() override { app::PopupFactories::reset(); }

    static QStringList cardIds(CartScreen* screen)
    {
        QStringList ids;
        for (app::CartRecommendedRenderer* card : screen->cards())
            ids.append(card->product().id);
        return ids;
    }

    // The strip tests step through the effects in two parts: after 0.15 s a fade or fold is under
    // way, and after another 0.15 s or slightly more it is finished.
    testkit::HandClock clock;
    QStringList opened;
    // A QPointer turns null when the object is deleted, so a test can check that the pop-up still
    // exists before sending an event through it.
    QPointer<platform::DisplayObject> popup;
};

TEST_F(CartStripTest, TheStripOffersEachRecommendedProductOnceAndNoneInTheCartOrMissing)
{
    const struct
    {
        const char* name;
        QStringList lines;
        QStringList cards;
    } carts[] = {
        {"two naming one", {"101", "102"}, {"109"}},
        {"one already in the cart", {"101", "109"}, {}},
        {"a missing id", {"103"}, {}},
        {"a product with options", {"104"}, {"105"}},
    };
    for (const auto& cart : carts) {
        SCOPED_TRACE(cart.name);
        Cart::reset();
        for (const QString& id : cart.lines)
            Cart::setProduct(productLine(id, 1));
        CartScreen* screen = show();
        // Moves past the strip's opening, so its visibility and the list's inset are read at rest
        // and not halfway.
        clock.advance(0.31);
        EXPECT_EQ(cardIds(screen), cart.cards);
        EXPECT_EQ(screen->strip()->isVisible(), !cart.cards.isEmpty());
        EXPECT_EQ(screen->stripTitle()->isVisible(), !cart.cards.isEmpty());
        // The inset switches between two resting values: 8 under an open strip and -8 without one.
        // The folding test reads the values in between.
        EXPECT_EQ(screen->list()->paddingTop(), cart.cards.isEmpty() ? -8 : 8) << "the list's top inset";
        if (!cart.cards.isEmpty()) {
            EXPECT_EQ(screen->stripTitle()->text(), translated("screen_cart_recommended_title"));
        }
        screen->dispose();
    }
}

// Traces the order of effects after a tap on a card. Cart gets the line at once, the card fades
// for about 0.3 s, and then the list and total catch up and the strip folds for another 0.3 s.
TEST_F(CartStripTest, APlainAddPutsTheLineFirstFadesItsCardAndFoldsTheStrip)
{
    Cart::setProduct(productLine("101", 1));
    CartScreen* screen = show();
    clock.advance(0.31);
    ASSERT_EQ(screen->cards().size(), 1);
    app::CartRecommendedRenderer* bread = screen->cards().first();
    EXPECT_EQ(bread->priceLabel()->text(), "99.5 rub") << "a plain number on a card";
    // 0.35 x 360 = 126, the card's share of the screen width that show() sets.
    EXPECT_EQ(bread->width(), std::round(0.35 * 360));
    kit.stage.savePng("cart-strip");

    testkit::tap(bread->addButton());
    // Cart is ahead of the display here: the product is already first in the cart while the total
    // below still reads 300.
    EXPECT_EQ(Cart::productList().first().id, "109") << "put first";
    clock.advance(0.15);
    EXPECT_GT(bread->alpha(), 0);
    EXPECT_LT(bread->alpha(), 1);
    EXPECT_EQ(total(screen), "300 rub") << "the list and total follow the fade";
    // 0.15 + 0.16 = 0.31 s, just past the end of the fade. The card is removed, its product is
    // marked as taken from the recommendations, and the total becomes 300 + 99.5 = 399.50. The
    // card pointer is no longer used from this point.
    clock.advance(0.16);
    EXPECT_TRUE(screen->cards().isEmpty());
    EXPECT_EQ(Cart::recommendedList(), QJsonArray({QJsonObject{{"id", "109"}}}));
    EXPECT_EQ(total(screen), "399.50 rub");
    EXPECT_EQ(row(screen, 0, 0)->nameLabel()->text(), "Rye bread");
    // The fold starts once the last card is gone, so its time counts from here, again in steps of
    // 0.15 and 0.16.
    clock.advance(0.15);
    EXPECT_GT(screen->list()->paddingTop(), -8) << "the list moves up with the fold";
    EXPECT_LT(screen->list()->paddingTop(), 8);
    kit.stage.savePng("cart-strip-folding");
    clock.advance(0.16);
    EXPECT_FALSE(screen->strip()->isVisible()) << "folded after the last card";
    EXPECT_EQ(screen->list()->paddingTop(), -8);
    kit.stage.savePng("cart-strip-folded");
}

// With options the add goes through the pop-up, and the line then carries a modifiers id that the
// card doesn't know. The card must still be matched by product id alone, or it would stay on the
// strip and its product wouldn't be marked.
TEST_F(CartStripTest, AProductWithOptionsAddedThroughThePopUpFadesAndIsMarked)
{
    Cart::setProduct(productLine("104", 1));
    CartScreen* screen = show();
    clock.advance(0.31);
    ASSERT_EQ(cardIds(screen), QStringList{"105"});
    testkit::tap(screen->cards().first()->addButton());
    ASSERT_EQ(opened, QStringList{"105"});
    ASSERT_FALSE(popup.isNull());

    app::ModifierSelection selection;
    selection.productId = "105";
    selection.modifiers = QJsonObject{{"3", QJsonObject{{"id", "3"}, {"amount", 1}, {"price", 30}}}};
    selection.amount = 2;
    // Plays the pop-up's part: it sends the selection as the pop-up's custom event, and the cart
    // screen has to add the line from that. One unit costs 200 + 30 = 230.
    popup->dispatchEventWith(common::CustomEvent::EVENT, false, selection.toEvent());
    EXPECT_EQ(Cart::productList().size(), 2);
    EXPECT_EQ(total(screen), "960 rub") << "500 + 2 x 230, at once";
    // Unlike a plain add from a card, which goes first, this line comes after the one already in
    // the cart.
    ASSERT_NE(row(screen, 0, 1), nullptr);
    EXPECT_EQ(row(screen, 0, 1)->modifiersLabel()->text(), "Cheese 1pcs.");
    clock.advance(0.31);
    EXPECT_TRUE(screen->cards().isEmpty()) << "the card fades though the line is keyed with its set";
    EXPECT_EQ(Cart::recommendedList(), QJsonArray({QJsonObject{{"id", "105"}}}));
}

// Sets up a signed-in guest and short English texts for the two hints, so the amount put in place
// of [%VALUE%] can be checked exactly. The pop-up factory and the step state are process-wide and
// are put back in the destructor.
class CartStepsTest : public CartScreenTest
{
protected:
    CartStepsTest()
    {
        app::User::setIsAuthed(true);
        common::LocaleManager::addVocabulary(
            "en_US",
            QJsonObject{{"POPUP_LOYALTY_STEPS_INFO_PROMPT", "Order [%VALUE%] rub more for a present"},
                        {"POPUP_LOYALTY_STEPS_INFO_STEP", "A present waits in your cart"}});
        app::LoyaltyStepsInfoPopup::setFactory(&app::LoyaltyStepsInfoPopup::shown);
    }
    ~CartStepsTest() override
    {
        app::LoyaltyStepsInfoPopup::setFactory(nullptr);
        app::LoyaltySteps::reset();
    }

    // One soup line whose unit price makes the total.
    static void setTotal(double total)
    {
        app::CartObject line(QJsonObject{{"id", "101"}, {"price", total}});
        line.amount = 1;
        // Relies on setProduct() overwriting the line of the same id: calling this twice replaces
        // the total and doesn't add to it.
        Cart::setProduct(line);
    }

    QList<app::LoyaltyStepsInfoBubble*> bubbles()
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())->popUpsOf<app::LoyaltyStepsInfoBubble>();
    }

    app::LoyaltyStepsCartPresentsPopup* choice()
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())
            ->findPopUp<app::LoyaltyStepsCartPresentsPopup>();
    }

    QStringList presentIds()
    {
        QStringList ids;
        for (const app::CartObject& line : Cart::presentsArray())
            ids.append(line.id);
        return ids;
    }

    // Opens the choice, taps the row of the index (none for -1) and confirms.
    void choose(CartScreen* screen, int index)
    {
        // The two waits of 0.31 s let the choice open before a row is tapped and close before the
        // caller looks at the result. An ASSERT in here leaves this helper but not the test that
        // called it.
        testkit::tap(screen->panel()->presentButton());
        clock.advance(0.31);
        ASSERT_NE(choice(), nullptr);
        if (index >= 0)
            testkit::tap(choice()->list()->rendererAt(index));
        testkit::tap(choice()->confirmButton());
        clock.advance(0.31);
    }

    testkit::HandClock clock;
};

TEST_F(CartStepsTest, TheTotalMustPassAStepAndTheHintsSayHowFarItIs)
{
    setTotal(1000);
    CartScreen* screen = show();
    EXPECT_FALSE(app::LoyaltySteps::currentLoyaltyStep()) << "equal is not above";
    EXPECT_FALSE(screen->panel()->presentButton()->isVisible());

    setTotal(899.5);
    ASSERT_EQ(bubbles().size(), 1);
    EXPECT_EQ(bubbles().first()->textLabel()->text(), "Order 100.50 rub more for a present");
    kit.stage.savePng("cart-step-prompt");
    setTotal(1100);
    screen->commitData();
    clock.advance(0.01);
    ASSERT_EQ(bubbles().size(), 1) << "the new hint replaces the old";
    EXPECT_EQ(bubbles().first()->textLabel()->text(), "A present waits in your cart");
    EXPECT_TRUE(screen->panel()->presentButton()->isVisible());
    EXPECT_TRUE(screen->panel()->badge()->isVisible());
    kit.stage.savePng("cart-step-bubble");
    // 0.01 + 2.9 = 2.91 s keeps the hint inside its 3 s; another 0.5 s makes 3.41 s, which covers
    // the fade too.
    clock.advance(2.9);
    EXPECT_EQ(bubbles().size(), 1);
    clock.advance(0.5);
    EXPECT_TRUE(bubbles().isEmpty()) << "gone after 3 s and its fade";
}

// Three rounds through the same choice: picking a row, confirming without a tap, and tapping the
// chosen row again. The last one deselects, so the present leaves the cart and the badge returns
// to say that a choice is open.
TEST_F(CartStepsTest, ChoosingAPresentAddsItsRowAndAnUnchangedChoiceKeepsIt)
{
    setTotal(1100);
    CartScreen* screen = show();
    ASSERT_TRUE(screen->panel()->presentButton()->isVisible());
    choose(screen, 1);
    EXPECT_EQ(presentIds(), QStringList{"112"});
    EXPECT_FALSE(screen->panel()->badge()->isVisible());
    // The chosen present has its own renderer type, so the row is cast to that type here instead
    // of going through row().
    EXPECT_NE(qobject_cast<app::CartLoyaltyStepsPresentRenderer*>(
                  screen->list()->rendererAt(screen->list()->itemRow(1, 0))),
              nullptr);
    EXPECT_EQ(Cart::presentsArray().first().stepId, 1);
    kit.stage.savePng("cart-step-present");

    choose(screen, -1);
    EXPECT_EQ(presentIds(), QStringList{"112"}) << "confirming the preselected row keeps the present";
    EXPECT_FALSE(screen->panel()->badge()->isVisible());

    choose(screen, 1);
    EXPECT_TRUE(presentIds().isEmpty()) << "deselected";
    EXPECT_TRUE(screen->panel()->badge()->isVisible());
    EXPECT_FALSE(app::LoyaltySteps::selectedPresent());
}

// A row tapped in the choice is a mere mark until it is confirmed. The present stays 111 although
// row 1 was tapped, because the pop-up is closed by a tap near the stage's corner. Closing also
// has to free the notification slot and announce it, or later notices would be held back.
TEST_F(CartStepsTest, ClosingTheChoiceOtherwiseChangesNothingAndLetsTheNextNoticeShow)
{
    setTotal(1100);
    CartScreen* screen = show();
    choose(screen, 0);
    // The first choose() already opened and closed the pop-up, so its events are removed to count
    // those of the second closing alone.
    kit.events.clear();
    testkit::tap(screen->panel()->presentButton());
    clock.advance(0.31);
    ASSERT_NE(choice(), nullptr);
    EXPECT_EQ(app::User::currentNotification(), choice()) << "the choice holds the notification slot";
    testkit::tap(choice()->list()->rendererAt(1));
    testkit::tapAt(kit.stage.stage(), QPointF(2, 2));
    clock.advance(0.31);
    EXPECT_EQ(choice(), nullptr);
    EXPECT_EQ(presentIds(), QStringList{"111"});
    EXPECT_EQ(app::User::currentNotification(), nullptr);
    EXPECT_EQ(kit.operations(), QStringList{app::Operations::SHOW_NOTIFICATION});
}

// A present belongs to the step it was chosen for. The first half lowers the total with the screen
// open, the second while none is shown, where the next screen has to notice the mismatch itself.
TEST_F(CartStepsTest, APresentLeavesWithItsStep)
{
    setTotal(1100);
    CartScreen* screen = show();
    choose(screen, 0);
    ASSERT_EQ(presentIds(), QStringList{"111"});
    // The line is one piece at 1100, so a single minus takes the total to 0.
    testkit::tap(row(screen, 0, 0)->stepper()->leftButton());
    EXPECT_TRUE(presentIds().isEmpty()) << "below the lowest step";
    EXPECT_FALSE(screen->panel()->presentButton()->isVisible());
    screen->dispose();

    // A present of step 2, the total lowered to step 1 while no cart screen was open.
    setTotal(2100);
    ASSERT_EQ(common::Loose::toInt(app::LoyaltySteps::currentLoyaltyStep()->value("id")), 2);
    Cart::setPresent(app::CartObject(QJsonObject{
        {"id", "112"}, {"isPresent", true}, {"presentType", "steps"}, {"stepId", 2}, {"amount", 1}}));
    setTotal(1500);
    CartScreen* again = show();
    // 1500 still passes step 1, so the present button has something to offer; but the present was
    // stored with stepId 2 and is dropped. The badge then asks for a new choice.
    EXPECT_TRUE(presentIds().isEmpty());
    EXPECT_TRUE(again->panel()->badge()->isVisible());
}

// The prepared pictures are 120 by 60. Filling a square of side S by height would make them 2S
// wide, so bounds equal to the square show that the sides are cropped and don't stick out.
TEST_F(CartStepsTest, PicturesFillTheirSquareCroppedAndThePlaceholderShowsWhole)
{
    // Wide pictures at hand for the soup and both step presents.
    for (const char* name : {"soup", "ice_cream", "lemonade"}) {
        QImage wide(120, 60, QImage::Format_ARGB32_Premultiplied);
        wide.fill(Qt::darkGreen);
        // Entered under the key the loader itself would compute for that address and scale 1, so
        // the picture is found in the cache and no download is needed.
        platform::ImageLoader::textureCache().insert(
            platform::ImageLoader::cacheKey(
                QUrl(QStringLiteral("http://127.0.0.1:9/files/pictures/%1.jpg").arg(name)), 1),
            platform::Texture::fromImage(wide));
    }
    // The picture the loader shows, in the picture's box.
    const auto shown = [](const app::MenuPicture* picture) {
        for (const platform::Image* image : below<platform::Image>(picture))
            if (image->isVisible() && image->texture() != app::Assets::defaultTexture.texture())
                return image->bounds();
        return QRectF();
    };
    const QRectF square(0, 0, CartRenderer::PICTURE, CartRenderer::PICTURE);

    setTotal(1100);
    Cart::setProduct(productLine("102", 1));
    CartScreen* screen = show();
    choose(screen, 1);
    kit.stage.validate();
    // Finds a product row by id, since the test doesn't depend on the order of the two lines. The
    // result is null when neither row matches, which the assertion below catches before the
    // pointers are used.
    const auto lineRow = [&](const QString& id) {
        for (int index = 0; index < 2; ++index)
            if (row(screen, 0, index)->data().value<app::CartObject>().id == id)
                return row(screen, 0, index);
        return static_cast<CartRenderer*>(nullptr);
    };
    ASSERT_TRUE(lineRow("101") && lineRow("102"));
    EXPECT_EQ(shown(lineRow("101")->picture()), square) << "a product line";
    auto* present = qobject_cast<app::CartLoyaltyStepsPresentRenderer*>(
        screen->list()->rendererAt(screen->list()->itemRow(1, 0)));
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(shown(present->picture()), square) << "the step present";

    // The salad has no picture at hand and none loads: the placeholder shows whole.
    const app::MenuPicture* salad = lineRow("102")->picture();
    EXPECT_EQ(salad->size(), square.size());
    EXPECT_TRUE(salad->showsPlaceholder() || salad->texture() == app::Assets::defaultTexture.texture());
    for (const platform::Image* image : below<platform::Image>(salad)) {
        if (image->isVisible()) {
            EXPECT_TRUE(square.contains(image->bounds())) << "whole inside its square";
        }
    }
    kit.stage.savePng("cart-pictures");

    testkit::tap(screen->panel()->presentButton());
    clock.advance(0.31);
    ASSERT_NE(choice(), nullptr);
    kit.stage.validate();
    auto* offered = qobject_cast<app::LoyaltyStepsPresentRenderer*>(choice()->list()->rendererAt(0));
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(shown(offered->picture()), square) << "a row of the present choice";
    kit.stage.savePng("cart-step-choice-pictures");
    // The cache outlives the test; the prepared pictures would otherwise turn up in later tests.
    platform::ImageLoader::textureCache().clear();
}

} // namespace
