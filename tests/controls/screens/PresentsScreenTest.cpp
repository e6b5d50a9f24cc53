/*
 * Shows the list of presents in its three layouts and checks the order of the tiles, their sizes,
 * their cart buttons and the state kept between visits. show() loads the menu with the wanted
 * layout setting, builds the screen and points the cart's change callback at it, so that taps on
 * plus and minus come back as refreshed tiles. Tiles are fetched by index through tile(), again
 * after each cart change. Pictures load in real time while the hand clock is moved by the tests,
 * so waiting for them has to drive both.
 */
#include "controls/screens/PresentsScreen.h"

#include "../HomeFixture.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuPresentRenderer1.h"
#include "controls/renderers/MenuPresentRenderer2.h"
#include "controls/renderers/MenuPresentRenderer4.h"
#include "data/Cart.h"
#include "models/PresentTileItem.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "support/ButtonLook.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/AppTheme.h"
#include "values/Screens.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::PresentsScreen;
using app::PresentTileItem;

class PresentsScreenTest : public HomeFixture
{
protected:
    // The layout setting is part of the menu data, so it is loaded before the screen is made. Kept
    // properties go in before the screen is shown.
    PresentsScreen* show(const QString& layout = QStringLiteral("1"),
                         const platform::ScreenProperties& kept = {})
    {
        loadMenu(QStringLiteral("loyalty"), setting("MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", layout));
        auto* screen = new PresentsScreen;
        if (kept)
            screen->setRestoredProperties(kept);
        screen->setSize(kit->stage.stage().width(), kit->stage.stage().height());
        kit->show(screen);
        Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
        screen->validate();
        return screen;
    }

    void TearDown() override
    {
        // Clears the callback while the screen it points at may still exist, ahead of the base
        // class's own clean-up.
        Cart::setCartChangeCallback({});
        HomeFixture::TearDown();
    }

    // Validates the list before looking, so that tiles changed by the last action are up to date.
    // The result is null when there is no tile at the index.
    static app::MenuPresentTile* tile(PresentsScreen* screen, int index)
    {
        screen->list()->validate();
        return qobject_cast<app::MenuPresentTile*>(screen->list()->rendererAt(index));
    }

    // Each poll moves the clock and then looks at the tiles in turn; the first picture not loaded
    // ends that poll, so true means that all are in place. Every item of the list must have a
    // renderer, as the picture is read from it directly.
    bool waitForPictures(PresentsScreen* screen)
    {
        return testkit::waitUntil([this, screen] {
            // The textures are made one after the other, half a second apart.
            clock.advance(0.5);
            for (int i = 0; i < screen->list()->dataProvider()->length(); ++i)
                if (!tile(screen, i)->picture()->isLoaded())
                    return false;
            return true;
        });
    }

    testkit::HandClock clock;
};

TEST_F(PresentsScreenTest, PresentsAreListedDearestFirstAndATapOpensThePresentAtItsIndex)
{
    PresentsScreen* screen = show();
    platform::ListCollection* tiles = screen->list()->dataProvider();
    ASSERT_EQ(tiles->length(), 3) << "the listed id the menu lacks is skipped, not the end";
    const struct
    {
        const char* id;
        const char* points;
    } expected[] = {{"902", "300"}, {"903", "120"}, {"901", "50"}};
    for (int i = 0; i < 3; ++i) {
        const PresentTileItem item = tiles->itemAt(i).value<PresentTileItem>();
        EXPECT_EQ(item.id, expected[i].id);
        // The index stored in the item equals its place in the list. It travels with the open
        // event, where the item for 903 carries index 1.
        EXPECT_EQ(item.index, i);
        EXPECT_EQ(item.lprice, expected[i].points);
        EXPECT_EQ(tile(screen, i)->pointsLabel()->text(), expected[i].points);
    }

    // The picture opens; the button band does not.
    app::MenuPresentTile* second = tile(screen, 1);
    // A point on the tile's lower edge, a third of the way across. Measured up from there, 49
    // still falls on the button band and sends nothing, while 50 falls on the picture and opens
    // the present.
    const QPointF bottom = second->mapToScene(QPointF(second->width() / 3, second->height()));
    testkit::tapAt(kit->stage.stage(), bottom - QPointF(0, 49));
    EXPECT_TRUE(kit->events.isEmpty());
    testkit::tapAt(kit->stage.stage(), bottom - QPointF(0, 50));
    ASSERT_EQ(kit->events.size(), 1);
    EXPECT_EQ(kit->events.first().value("screen"), app::Screens::PRESENTS);
    EXPECT_EQ(kit->events.first().value("operation"), "open");
    EXPECT_EQ(kit->events.first().value("item").value<PresentTileItem>().index, 1);
    EXPECT_EQ(kit->events.first().value("item").value<PresentTileItem>().lprice, "120");
}

TEST_F(PresentsScreenTest, PlusAndMinusChangeThePresentsOwnLine)
{
    PresentsScreen* screen = show();
    app::MenuPresentTile* dearest = tile(screen, 0);
    // An empty cart shows a filled plus alone. Once the amount is 1, the plus turns quiet and
    // minus and the amount appear; back at 0 the first look returns.
    EXPECT_FALSE(dearest->buttons().minus()->isVisible());
    EXPECT_TRUE(dearest->buttons().plus()->hasStyleName(app::AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY));
    EXPECT_EQ(testkit::lookOf(dearest->buttons().plus()), testkit::filledPlusLook());
    EXPECT_FALSE(screen->cartCounter()->isVisible());

    testkit::tap(dearest->buttons().plus());
    ASSERT_EQ(Cart::presentList().size(), 1);
    const app::CartObject line = Cart::presentList().first();
    EXPECT_EQ(line.id, "902");
    EXPECT_EQ(line.price, 300);
    EXPECT_EQ(line.amount, 1);
    EXPECT_TRUE(line.isPresent);
    EXPECT_EQ(line.type, "loyaltySystemPresent");
    // Fetched again, since the refresh after the tap may have put another tile at this index.
    dearest = tile(screen, 0);
    EXPECT_TRUE(dearest->buttons().minus()->isVisible());
    EXPECT_EQ(dearest->buttons().amount()->text(), "1");
    EXPECT_TRUE(dearest->buttons().plus()->hasStyleName(app::AppTheme::STYLE_BUTTON_PRIMARY_QUIET));
    EXPECT_EQ(testkit::lookOf(dearest->buttons().plus()), testkit::quietPlusLook());
    EXPECT_EQ(screen->cartCounter()->text(), "1");

    testkit::tap(dearest->buttons().minus());
    ASSERT_EQ(Cart::presentList().size(), 1);
    EXPECT_EQ(Cart::presentList().first().amount, 0) << "the line stays at 0";
    EXPECT_FALSE(tile(screen, 0)->buttons().minus()->isVisible());
    EXPECT_EQ(testkit::lookOf(tile(screen, 0)->buttons().plus()), testkit::filledPlusLook());

    // A product line of the same id counts for the product, not for the present.
    app::CartObject product;
    // The id is that of the present at index 1. Four pieces of the product must leave the
    // present's amount hidden, and one tap on plus must then give the present 1 and leave the
    // product at 4.
    product.id = "903";
    product.price = 220;
    product.amount = 4;
    Cart::setProduct(product);
    EXPECT_EQ(tile(screen, 1)->buttons().amount()->isVisible(), false);
    testkit::tap(tile(screen, 1)->buttons().plus());
    EXPECT_EQ(tile(screen, 1)->buttons().amount()->text(), "1");
    EXPECT_EQ(Cart::getAmountOf("903"), 4) << "the product line is untouched";
}

TEST_F(PresentsScreenTest, TheThreeLayoutsTakeTheirBoxesFromThePreview)
{
    // The cookie's box comes from its 800 x 600 size: 140 wide gives 140 * 600 / 800 = 105, and
    // 131 wide gives 98.25, expected as 98. In layout 4 the ratio would give 234 for a width of
    // 312, yet the height stays at 98. The lemonade has no size to go by and gets a box fixed for
    // the layout.
    const struct
    {
        const char* layout;
        const char* kind;
        qreal width;
        QSizeF cookie;    // 800 x 600
        qreal cookieTile; // the tile's height, or 0 for one following its content
        QSizeF lemonade;  // no size
    } rows[] = {
        {"1", "MenuPresentRenderer1", 156, {140, 105}, 0, {140, 105}},
        {"2", "MenuPresentRenderer2", 328, {131, 98}, 120, {131, 115}},
        {"4", "MenuPresentRenderer4", 328, {312, 98}, 0, {312, 115}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.layout);
        PresentsScreen* screen = show(row.layout);
        app::MenuPresentTile* lemonade = tile(screen, 0);
        app::MenuPresentTile* cookie = tile(screen, 2);
        // The class name includes its namespace. Comparing it catches a layout served by the wrong
        // renderer even when the sizes agree.
        EXPECT_STREQ(cookie->metaObject()->className(), (std::string("app::") + row.kind).c_str());
        EXPECT_EQ(cookie->width(), row.width);
        EXPECT_EQ(cookie->picture()->size(), row.cookie);
        EXPECT_EQ(lemonade->picture()->size(), row.lemonade);
        if (row.cookieTile > 0) {
            EXPECT_EQ(cookie->height(), row.cookieTile);
        }
        ASSERT_TRUE(waitForPictures(screen));
        kit->stage.validate();
        kit->stage.savePng(QStringLiteral("presents-layout-%1").arg(row.layout));
        screen->dispose();
        // Runs the pending deleteLater() calls now, so that one row's objects are gone before the
        // next row builds its screen. Otherwise they would wait for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PresentsScreenTest, TheWayBackKeepsTheTilesAndTheirPlace)
{
    PresentsScreen* screen = show(QStringLiteral("4"));
    screen->list()->setVerticalScrollPosition(40);
    ASSERT_EQ(screen->list()->verticalScrollPosition(), 40);
    const platform::ScreenProperties kept = screen->screenProperties();
    // From here until the next show() there is no screen, so the callback must not point at the
    // old one while stepPresent changes the cart.
    Cart::setCartChangeCallback({});
    screen->dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Added after the state was kept. The amount 2 checked below can therefore come only from the
    // cart, not from the kept properties.
    Cart::stepPresent("903", 120, 2);

    PresentsScreen* back = show(QStringLiteral("4"), kept);
    // Lets some time pass before the position is read, so that a scroll position lost shortly
    // after opening would also fail.
    clock.advance(0.2);
    EXPECT_EQ(back->list()->verticalScrollPosition(), 40);
    EXPECT_EQ(back->list()->dataProvider()->length(), 3);
    EXPECT_EQ(tile(back, 1)->buttons().amount()->text(), "2");
    EXPECT_EQ(back->cartCounter()->text(), "2");
}

TEST_F(PresentsScreenTest, NoPresentsShowTheEmptyBlock)
{
    // toObject() returns a copy, so removing the presents from it changes nothing until the copy
    // is put back into the data.
    loadMenu(QStringLiteral("loyalty"), [](QJsonObject& data) {
        QJsonObject menu = data["menu"].toObject();
        menu.remove("presents");
        data.insert("menu", menu);
    });
    // Built by hand, because show() would load the menu again with its presents.
    auto* screen = new PresentsScreen;
    screen->setSize(kit->stage.stage().width(), kit->stage.stage().height());
    kit->show(screen);
    EXPECT_NE(screen->emptyFragment(), nullptr);
    EXPECT_FALSE(screen->list()->isVisible());
}

} // namespace
