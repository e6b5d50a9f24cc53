/*
 * Runs the favourites pager over a small demo menu and checks its pages, the way a product gets
 * into the cart and the moment a removed favourite disappears. The fixture fills the menu, the
 * user's favourites and a counting popup factory before a test calls show, which builds the screen
 * and connects the cart to it. User, Cart and PopupFactories are static state that the screen and
 * the tests share.
 */
#include "controls/screens/FavoriteScreen.h"

#include "../ShellScreenKit.h"
#include "common/events/ApiEvent.h"
#include "controls/fragments/ProductRendererAddFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/renderers/ProductRenderer.h"
#include "data/Cart.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "support/DemoMenu.h"
#include "support/TouchInput.h"
#include "values/Constants.h"
#include "values/Screens.h"

#include <gtest/gtest.h>

namespace {

using app::FavoriteScreen;
using app::User;

class FavoriteScreenTest : public testing::Test
{
protected:
    FavoriteScreenTest()
    {
        testkit::loadDemoMenu("cards", "180", "http://127.0.0.1:9/files");
        // The menu has no c404, so three favourites give two pages and index 1 means c107, not the
        // second id of this list.
        User::setFavoriteProducts({"c101", "c404", "c107"});
        // Stands in for the popup: it counts the request and returns no object to show. The lambda
        // holds this fixture's pointer, which is why the destructor resets the factories.
        app::PopupFactories::add(app::Screens::POPUP_COMPLICATED_PRODUCT,
                                 [this](const QVariant&) -> platform::DisplayObject* {
                                     ++callBacks;
                                     return nullptr;
                                 });
    }
    ~FavoriteScreenTest() override { app::PopupFactories::reset(); }

    // As the profile's favourites tab sends it.
    FavoriteScreen* show(int index)
    {
        auto* screen = new FavoriteScreen;
        screen->setSize(360, 640);
        kit.show(screen);
        screen->setData(QVariantMap{
            {"screen", app::Screens::PROFILE}, {"operation", "open"}, {"id", "x"}, {"index", index}});
        // Passes cart changes on to the screen, so a tap on plus also runs the screen's own cart
        // handler.
        app::Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
        kit.stage.validate();
        return screen;
    }

    // Gives the renderer of the page now in view, or null if that row has no ProductRenderer, so
    // the caller checks it before use.
    static app::ProductRenderer* page(FavoriteScreen* screen)
    {
        return qobject_cast<app::ProductRenderer*>(
            screen->pager()->rendererAt(screen->pager()->horizontalPageIndex()));
    }

    ShellScreenKit kit;
    int callBacks = 0;
};

TEST_F(FavoriteScreenTest, PagesThroughTheFavouritesTheMenuHoldsWithTheFastDeceleration)
{
    FavoriteScreen* screen = show(1);
    EXPECT_EQ(static_cast<platform::PanelScreen*>(screen)->header()->title(), "Favourites");
    ASSERT_EQ(screen->pages().size(), 2);
    EXPECT_EQ(screen->pages()[0].id, "c101");
    EXPECT_EQ(screen->pages()[1].id, "c107");
    EXPECT_EQ(screen->pager()->decelerationRate(), app::Constants::SCROLL_DECELERATION_RATE);
    EXPECT_EQ(screen->pager()->horizontalPageIndex(), 1);
}

TEST_F(FavoriteScreenTest, ACallBackProductGetsTheOrdinaryPageAndGoesIntoTheCart)
{
    FavoriteScreen* screen = show(1);
    app::ProductRenderer* card = page(screen);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->addBar()->priceLabel()->text(), "1500 rub");
    testkit::tap(card->addBar()->plusButton());
    EXPECT_EQ(app::Cart::getAmountOf("c107"), 1);
    // The plus button puts the product straight into the cart: no popup was asked for on the way.
    EXPECT_EQ(callBacks, 0);
}

TEST_F(FavoriteScreenTest, AnUnmarkedFavouriteStaysAPageUntilTheNextCommit)
{
    FavoriteScreen* screen = show(0);
    // The favourite leaves the user's data first and the server's success follows. The handler
    // leaves both pages in place, so the page does not vanish under the guest; commitData then
    // rebuilds the list with c107 alone.
    User::removeFavorite("c101");
    common::ApiEvent done;
    done.type = common::ApiEvent::SUCCESS;
    done.resultCode = QStringLiteral("cus600");
    screen->api_eventHandler(done);
    EXPECT_EQ(screen->pages().size(), 2);
    screen->commitData();
    ASSERT_EQ(screen->pages().size(), 1);
    EXPECT_EQ(screen->pages()[0].id, "c107");
}

} // namespace
