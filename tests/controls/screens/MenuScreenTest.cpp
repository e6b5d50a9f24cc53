/*
 * Checks the menu screen twice over: alone on a stage, where a kit records the events it sends,
 * and inside the whole app, where the navigator makes and drops the levels. For a lone screen a
 * test names a section and a layout, the catalogue menu is loaded, and the section is handed to
 * the screen as its data. Taps then come back as recorded "open" events, as cart changes or as
 * requests for pop-ups. The cart and the pop-up factories are static state shared beyond one
 * screen, so the order of setting up, clearing events and disposing screens matters.
 */
#include "controls/screens/MenuScreen.h"

#include "../ShellScreenKit.h"
#include "app/DispatchFixture.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "controls/fragments/MenuScreenEmptyFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/renderers/MenuCategoryRenderer.h"
#include "controls/renderers/MenuComplicatedTile.h"
#include "controls/renderers/MenuProductTile.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "models/MenuLevel.h"
#include "models/MenuTileItem.h"
#include "models/ProductObject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/PanelScreen.h"
#include "support/CatalogueMenu.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::MenuScreen;
using app::MenuTileItem;

// Shows the screen without a navigator, so opening a level is seen here as a recorded event and no
// second screen appears.
class MenuScreenTest : public testing::Test
{
protected:
    // The three pop-ups get factories that only note the request and return null. A test can thus
    // check which pop-up was asked for, and with what argument, without building one.
    MenuScreenTest()
    {
        for (const QString& id : {app::Screens::POPUP_MODIFIERS, app::Screens::POPUP_MULTIPLE,
                                  app::Screens::POPUP_COMPLICATED_PRODUCT})
            app::PopupFactories::add(id, [this, id](const QVariant& argument) -> platform::DisplayObject* {
                opened.append(id + " " + describe(argument));
                return nullptr;
            });
    }
    // The factories are registered statically and capture this fixture, so they have to go before
    // it does; otherwise a later request would call into a destroyed object.
    ~MenuScreenTest() override { app::PopupFactories::reset(); }

    // Shortens a pop-up's argument to text that can be compared: a product becomes its id, a map
    // its product and amount, and other values their own string. A map with productId "104" and
    // amount 1 gives "104 at 1", which the factory stores as "modifiersPopup 104 at 1".
    static QString describe(const QVariant& argument)
    {
        if (argument.canConvert<app::ProductObject>())
            return argument.value<app::ProductObject>().id;
        if (argument.typeId() == QMetaType::QVariantMap)
            return argument.toMap().value("productId").toString() + " at " +
                   argument.toMap().value("amount").toString();
        return argument.toString();
    }

    // Loads the catalogue before the screen is made, since both the section and the layout come
    // from it. The closing validate() runs the layout, so callers can read sizes and renderers at
    // once.
    MenuScreen* show(const QString& sectionId, int layout = 1)
    {
        testkit::loadCatalogueMenu(layout);
        auto* screen = kit.show(new MenuScreen);
        screen->setSize(360, 640);
        const QJsonValue entry = app::Place::getItem(sectionId, app::Place::CATEGORY_TYPE);
        // When getItem() gives no object, as for the id "nowhere", a bare section with that id is
        // built instead, so the screen is still given a section to show.
        app::CategoryObject section(
            entry.isObject() ? entry : QJsonObject{{"id", sectionId}, {"name", "sec_unknown"}});
        screen->setData(QVariant::fromValue(section));
        kit.stage.validate();
        return screen;
    }

    // The row's tile, brought into view.
    template <class T> T* tile(MenuScreen* screen, int row)
    {
        screen->list()->scrollToRow(row);
        kit.stage.validate();
        // The cast gives null both for a missing renderer and for one of another class. The
        // callers' null checks therefore also prove which kind of tile the row received.
        return qobject_cast<T*>(screen->list()->rendererAt(row));
    }

    // A tap at the distance above the bottom of the row's tile, at its horizontal middle.
    void tapAbove(MenuScreen* screen, int row, qreal distance)
    {
        // Unlike tile(), this does not scroll, so the row must already have a renderer in view.
        // The point is mapped to the scene, which takes the scroll position into account.
        platform::DisplayObject* renderer = screen->list()->rendererAt(row);
        const QPointF bottom = renderer->mapToScene(QPointF(renderer->width() / 2, renderer->height()));
        // The y axis points down, so taking the distance away moves the tap up from the bottom
        // edge.
        testkit::tapAt(kit.stage.stage(), bottom - QPointF(0, distance));
    }

    // Picks the "open" events in the order they came, so other recorded events do not disturb the
    // counts. The kit keeps adding events through a test, which means that the result also holds
    // earlier opens until kit.events is cleared.
    QList<QVariantMap> opens() const
    {
        QList<QVariantMap> found;
        for (const QVariantMap& event : kit.events)
            if (event.value("operation") == "open")
                found.append(event);
        return found;
    }

    ShellScreenKit kit;
    // Texts of the requested pop-ups in the order of the requests, filled by the factories set in
    // the constructor.
    QStringList opened;
};

TEST_F(MenuScreenTest, ASectionLevelListsItsSubSectionsAndOpensThem)
{
    MenuScreen* screen = show("1");
    ASSERT_EQ(screen->list()->dataProvider()->length(), 2) << "sub-sections win over products";
    auto* pizza = tile<app::MenuCategoryRenderer>(screen, 0);
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza->size(), QSizeF(156, 156));
    EXPECT_EQ(pizza->nameLabel()->text(), "Pizza");
    EXPECT_EQ(screen->emptyFragment(), nullptr);
    EXPECT_EQ(static_cast<platform::PanelScreen*>(screen)->header()->title(), "Food")
        << "the translated section name";
    kit.stage.savePng("menu-sections");

    testkit::tap(pizza);
    // Stops the test unless there is exactly one event, because the lines below read element 0.
    ASSERT_EQ(opens().size(), 1);
    EXPECT_EQ(opens()[0].value("screen"), app::Screens::MENU);
    // A section opens with type 1, while a product tile sends 2, as the button band test shows.
    EXPECT_EQ(opens()[0].value("type").toInt(), 1);
    EXPECT_EQ(opens()[0].value("item").value<MenuTileItem>().id, "11");
}

// The two ids reach the same block by different ways: "12" goes through the catalogue, and
// "nowhere" through the bare section built in show().
TEST_F(MenuScreenTest, AnEmptyOrUnknownSectionShowsTheEmptyBlock)
{
    for (const QString id : {"12", "nowhere"}) {
        SCOPED_TRACE(id.toStdString());
        MenuScreen* screen = show(id);
        ASSERT_NE(screen->emptyFragment(), nullptr);
        EXPECT_EQ(screen->emptyFragment()->messageLabel()->text(),
                  common::LocaleManager::getTranslate("SCREEN_MENU_MESSAGE_EMPTY"));
        EXPECT_FALSE(screen->list()->isVisible());
        if (id == "12")
            kit.stage.savePng("menu-empty");
        // The next pass shows another screen on the same stage, so this one has to leave first.
        screen->dispose();
    }
}

TEST_F(MenuScreenTest, ProductTilesTakeTheirBoxesFromThePictureSizes)
{
    const struct
    {
        // A 0 in the tile height or in the picture column means that the value is not checked.
        // Layouts 1 and 4 are judged by the height of the picture, layout 2 by the height of the
        // tile.
        int layout;
        int row;
        // Widths follow from the 360 wide screen: 328 is all of it less 32, and two tiles of 156
        // take 312, which leaves 48.
        QSizeF tile;
        qreal picture;
    } rows[] = {
        {1, 0, {156, 0}, 192}, // 400 x 800, capped
        {1, 2, {156, 0}, 105}, // no size
        {2, 1, {328, 136}, 0}, // 200 x 100: the smallest tile
        {2, 3, {328, 212}, 0}, // 100 x 150
        {2, 2, {328, 136}, 0}, // no size: the smallest, the picture fitted in
        {4, 4, {328, 0}, 192}, // 100 x 400, capped
    };
    for (const auto& row : rows) {
        // Packs both numbers into one for the failure message: layout 2 with row 3 reads 23. This
        // stays readable while rows are below 10.
        SCOPED_TRACE(row.layout * 10 + row.row);
        MenuScreen* screen = show("11", row.layout);
        // Asks for the shared tile type, so that one table can cover the tiles of several layouts.
        auto* product = tile<app::MenuTile>(screen, row.row);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->width(), row.tile.width());
        if (row.tile.height() > 0) {
            EXPECT_EQ(product->height(), row.tile.height());
        }
        if (row.picture > 0) {
            EXPECT_EQ(product->picture()->height(), row.picture);
        }
        kit.stage.savePng(QString("menu-products-layout%1").arg(row.layout));
        screen->dispose();
    }
}

// The point where a text is cut depends on the font, so an elided price is compared by its
// beginning only. For a price that fits, the missing ellipsis shows that nothing was cut off.
TEST_F(MenuScreenTest, APriceWiderThanItsHalfOfTheTileEndsInAnEllipsis)
{
    MenuScreen* screen = show("11", 1);
    const struct
    {
        int row;
        QString shown; // a prefix when elided
        bool elided;
    } rows[] = {
        {0, "120 rub", false}, {3, "from 99", true}, // "from 99.50 rub" is wider than half the tile
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        auto* product = tile<app::MenuProductTile>(screen, row.row);
        ASSERT_NE(product, nullptr);
        const platform::Label* price = product->priceLabel();
        // In layout 1 the tile is 156 wide, which limits the price to 78.
        EXPECT_LE(price->width(), product->width() / 2);
        // This is the single ellipsis character, so three separate dots would not match.
        EXPECT_EQ(price->shownText().endsWith(QChar(0x2026)), row.elided) << price->shownText().toStdString();
        EXPECT_TRUE(price->shownText().startsWith(row.shown)) << price->shownText().toStdString();
    }
    kit.stage.savePng("menu-products-elided-price");
}

// Two taps one unit apart pin the edge of the band. In layout 2 a tap 49 above the bottom opens
// nothing and one at 50 opens the product; on the complicated tile of layout 1 the edge lies
// between 50 and 51.
TEST_F(MenuScreenTest, ATileOpensOnlyAboveItsButtonBand)
{
    MenuScreen* level2 = show("11", 2);
    tapAbove(level2, 0, 49);
    EXPECT_TRUE(opens().isEmpty());
    tapAbove(level2, 0, 50);
    ASSERT_EQ(opens().size(), 1);
    EXPECT_EQ(opens()[0].value("type").toInt(), 2);
    EXPECT_EQ(opens()[0].value("item").value<MenuTileItem>().id, "101");
    level2->dispose();

    // Without this the open of "101" would still be counted, and the check for no opens below
    // would fail.
    kit.events.clear();
    MenuScreen* cakes = show("3", 1);
    // Besides checking the tile's class, this call scrolls the row into view, which tapAbove()
    // relies on.
    ASSERT_NE(tile<app::MenuComplicatedTile>(cakes, 1), nullptr);
    tapAbove(cakes, 1, 50);
    EXPECT_TRUE(opens().isEmpty());
    tapAbove(cakes, 1, 51);
    ASSERT_EQ(opens().size(), 1);
    EXPECT_EQ(opens()[0].value("item").value<MenuTileItem>().id, "16");
    kit.stage.savePng("menu-callback-layout1");
}

TEST_F(MenuScreenTest, PlusAndMinusChangeTheCartAndRefreshTheTilesInPlace)
{
    MenuScreen* screen = show("11", 2);
    // There is no shell in this test to pass cart changes on, so the test connects the cart to the
    // screen itself.
    Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
    auto* margherita = tile<app::MenuProductTile>(screen, 0);
    ASSERT_NE(margherita, nullptr);
    // A scroll other than 0 and the number of renderers are noted before the taps. If a cart
    // change built the list again, one of them or the tile's address would differ afterwards.
    screen->list()->setVerticalScrollPosition(40);
    kit.stage.validate();
    const int renderers = screen->list()->rendererCount();
    EXPECT_FALSE(margherita->minusButton()->isVisible());

    testkit::tap(margherita->plusButton());
    kit.stage.validate();
    EXPECT_EQ(Cart::getAmountOf("101"), 1);
    EXPECT_EQ(Cart::productList().first().price, 120);
    EXPECT_TRUE(margherita->minusButton()->isVisible());
    EXPECT_EQ(margherita->amountLabel()->text(), "1");
    EXPECT_EQ(screen->list()->rendererCount(), renderers) << "no renderer made";
    // Has to be read before the next call of tile(), because that asks the list to scroll to the
    // row.
    EXPECT_EQ(screen->list()->verticalScrollPosition(), 40) << "scroll kept";
    EXPECT_EQ(tile<app::MenuProductTile>(screen, 0), margherita);
    kit.stage.savePng("menu-products-in-cart");

    testkit::tap(margherita->minusButton());
    kit.stage.validate();
    EXPECT_EQ(Cart::productList().size(), 1) << "the line stays at 0";
    // The cart line is still there with an amount of 0, and the tile must then look as it does for
    // a product that is not in the cart.
    EXPECT_EQ(Cart::getAmountOf("101"), 0);
    EXPECT_FALSE(margherita->minusButton()->isVisible());
    EXPECT_FALSE(margherita->amountLabel()->isVisible());
    EXPECT_TRUE(margherita->plusButton()->isVisible());
    // A plain product goes straight into the cart without a pop-up.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MenuScreenTest, ALevelBuiltAgainWhileItShowsStartsFromTheTop)
{
    MenuScreen* screen = show("11", 2);
    screen->list()->setVerticalScrollPosition(100);
    kit.stage.validate();
    // Makes sure that the list really moved; otherwise the check for 0 at the end would pass
    // without proving anything.
    ASSERT_GT(screen->list()->verticalScrollPosition(), 0);

    // As the shell refreshes the active screen (a city chosen, a profile answer).
    screen->commitData();
    kit.stage.validate();
    EXPECT_EQ(screen->list()->verticalScrollPosition(), 0);
    // Compared with the model's own product count, so the test does not depend on how many
    // products the catalogue holds.
    EXPECT_EQ(screen->list()->dataProvider()->length(), app::MenuLevel::of("11").products.size());
}

// Taps three kinds of product in turn and compares all the requests at the end, so their order
// counts as well as their arguments.
TEST_F(MenuScreenTest, ComplexTilesOpenTheirPopUps)
{
    MenuScreen* pizza = show("11", 1);
    auto* calzone = tile<app::MenuProductTile>(pizza, 3);
    ASSERT_NE(calzone, nullptr);
    // Puts two pieces of the product into the cart first. A plain tile would now show an amount,
    // so the hidden label below comes from the product's kind and not from an empty cart. The
    // pop-up is still asked for with an amount of 1.
    Cart::setProduct(
        app::CartObject(QJsonObject{{"id", "104"}, {"price", 80}, {"amount", 2}, {"modifiersId", "_"}}));
    // Called directly, since this test connects no cart callback.
    pizza->cart_eventHandler();
    kit.stage.validate();
    EXPECT_FALSE(calzone->amountLabel()->isVisible()) << "a complex product never shows an amount";
    testkit::tap(calzone->plusButton());
    pizza->dispose();

    MenuScreen* drinks = show("2", 1);
    testkit::tap(tile<app::MenuProductTile>(drinks, 0)->plusButton());
    drinks->dispose();

    MenuScreen* cakes = show("3", 1);
    testkit::tap(tile<app::MenuComplicatedTile>(cakes, 0)->callBackButton());
    EXPECT_EQ(opened,
              (QStringList{"modifiersPopup 104 at 1", "multiplePopup 106", "complicatedProductPopup 15"}));
}

// The menu level in the whole app against the demo server, on the catalogue account.
class MenuScreenShellTest : public DispatchFixture
{
protected:
    // Ends only when the main screen is active and settled, because the tests send their first
    // event in its name. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.catalogue"));
        // The navigator gets a function and not a screen, so two levels under the same id are two
        // objects. That is how the stack can hold MENU twice in a row.
        main->navigator()->addScreen(app::Screens::MENU, [] { return new MenuScreen; });
        choosePlace(0);
        ASSERT_TRUE(waitForScreen(app::Screens::MAIN));
        ASSERT_TRUE(settle());
    }

    // Waits for a menu level other than the one given to be active and settled.
    MenuScreen* nextLevel(const MenuScreen* before)
    {
        // With nullptr as the argument any active menu level will do. The result of the wait is
        // not used: after a timeout the active screen is returned as it is, which may be null or
        // the level given, so callers have to check what they get.
        testkit::waitUntil(
            [this, before] {
                auto* level = activeScreen<MenuScreen>();
                return level && level != before && !main->navigator()->isTransitionActive();
            },
            WAIT_MS);
        return activeScreen<MenuScreen>();
    }
};

TEST_F(MenuScreenShellTest, ARootSectionOpensAsALevelAndALevelComesBackWhereItWasLeft)
{
    // Sends what a tap on a root section of the main screen would send, with the section as a
    // plain map.
    send({{"screen", app::Screens::MAIN},
          {"operation", "open"},
          {"item", QVariantMap{{"id", "1"}, {"name", "sec_food"}, {"ELEMENT_TYPE", 1}}}});
    // QPointer turns null when its object is deleted, so the levels can still be asked about after
    // the navigator has dropped them.
    QPointer<MenuScreen> food = nextLevel(nullptr);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(static_cast<platform::PanelScreen*>(food)->header()->title(), "Food");
    ASSERT_EQ(food->list()->dataProvider()->length(), 2);

    testkit::tap(food->list()->rendererAt(0));
    QPointer<MenuScreen> pizza = nextLevel(food);
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(stack(), (QStringList{app::Screens::MAIN, app::Screens::MENU, app::Screens::MENU}));
    EXPECT_EQ(static_cast<platform::PanelScreen*>(pizza)->header()->title(), "Pizza");
    pizza->list()->setVerticalScrollPosition(300);
    stage.validate();
    advance(1.5);
    stage.savePng("menu-level-shell");

    // A product opens its card over the level.
    testkit::tap(pizza->list()->rendererAt(3));
    ASSERT_TRUE(waitForScreen(app::Screens::PRODUCT));
    EXPECT_TRUE(pizza.isNull() || pizza->isDisposed()) << "a covered screen goes";
    send({{"screen", app::Screens::BASE}, {"operation", app::Operations::BACK}});
    // Any level fits here: the product screen was active until now, so an active menu level can
    // only be the one that came back.
    MenuScreen* again = nextLevel(nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<platform::PanelScreen*>(again)->header()->title(), "Pizza");
    // The level left earlier is gone, so 300 must come from the state kept for it and not from the
    // old list.
    EXPECT_EQ(again->list()->verticalScrollPosition(), 300);
}

// The counterpart of the test above: building the level again between its return and the restoring
// of its place must drop the kept place.
TEST_F(MenuScreenShellTest, ALevelBuiltAgainAsItComesBackStartsFromTheTop)
{
    send({{"screen", app::Screens::MAIN},
          {"operation", "open"},
          {"item", QVariantMap{{"id", "11"}, {"name", "sec_pizza"}, {"ELEMENT_TYPE", 1}}}});
    QPointer<MenuScreen> pizza = nextLevel(nullptr);
    ASSERT_NE(pizza, nullptr);
    pizza->list()->setVerticalScrollPosition(300);
    stage.validate();
    testkit::tap(pizza->list()->rendererAt(3));
    ASSERT_TRUE(waitForScreen(app::Screens::PRODUCT));

    send({{"screen", app::Screens::BASE}, {"operation", app::Operations::BACK}});
    // Waits only until the level is active. nextLevel() would also wait for the transition to end,
    // and by then the kept place might already be restored.
    ASSERT_TRUE(testkit::waitUntil([this] { return activeScreen<MenuScreen>() != nullptr; }));
    // Built again before its kept place is restored.
    activeScreen<MenuScreen>()->commitData();
    MenuScreen* again = nextLevel(nullptr);
    ASSERT_NE(again, nullptr);
    // Lets twice the restore delay pass, so that a restore still pending would have moved the list
    // by now. Checked earlier, 0 could be just the position before the restore.
    advance(2 * MenuScreen::RESTORE_SECONDS);
    EXPECT_EQ(again->list()->verticalScrollPosition(), 0);
}

} // namespace
