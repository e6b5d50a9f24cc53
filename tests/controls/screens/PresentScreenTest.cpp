/*
 * Opens the paged screen of presents on the loyalty menu and checks which page shows, how swipes
 * move it, how the add bar looks and what its plus puts into the cart. open() loads the menu,
 * shows the screen and points the cart's change callback at it, so a tap on the bar reaches the
 * cart and comes back as a refresh. The callback is a single shared slot holding a bare screen
 * pointer, so it is cleared before the fixture goes. The pages run from the dearest present to the
 * cheapest: 902, 903, 901.
 */
#include "controls/screens/PresentScreen.h"

#include "../HomeFixture.h"
#include "controls/components/ProductSectionList.h"
#include "controls/fragments/PresentRendererAddFragment.h"
#include "controls/renderers/PresentRenderer.h"
#include "data/Cart.h"
#include "models/PresentTileItem.h"
#include "platform/engine/DropShadowEffect.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/layouts/PaddedLayout.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "theme/AppTheme.h"

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::PresentScreen;

class PresentScreenTest : public HomeFixture
{
protected:
    // Kept properties are handed over before the screen is shown, the record after it. An invalid
    // record skips setData, so the page then comes from the kept properties alone.
    PresentScreen* open(const QVariant& record, const platform::ScreenProperties& kept = {})
    {
        loadMenu(QStringLiteral("loyalty"));
        auto* screen = new PresentScreen;
        if (kept)
            screen->setRestoredProperties(kept);
        screen->setSize(kit->stage.stage().width(), kit->stage.stage().height());
        kit->show(screen);
        if (record.isValid())
            screen->setData(record);
        Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
        kit->stage.validate();
        return screen;
    }

    void TearDown() override
    {
        // The callback holds a plain pointer to the screen, so it is dropped before the base class
        // takes the stage down.
        Cart::setCartChangeCallback({});
        HomeFixture::TearDown();
    }

    static QString shownId(PresentScreen* screen)
    {
        // value() gives a default page for an index out of range, so the id is then empty and the
        // test does not crash.
        return screen->pages().value(screen->pager()->horizontalPageIndex()).id;
    }

    // Validates the pager first, so that the renderer of the current page is there to be found.
    // The result is null when that page is not a PresentRenderer. Ask again after a cart change
    // instead of keeping the old pointer.
    static app::PresentRendererAddFragment* bar(PresentScreen* screen)
    {
        screen->pager()->validate();
        auto* page = qobject_cast<app::PresentRenderer*>(
            screen->pager()->rendererAt(screen->pager()->horizontalPageIndex()));
        return page ? page->addBar() : nullptr;
    }

    // Tests move it with advance() after a drag, which lets the page turn finish before the index
    // is read.
    testkit::HandClock clock;
};

TEST_F(PresentScreenTest, OpensAtTheRecordsPlaceInThePresentsOrder)
{
    app::PresentTileItem tile;
    tile.id = "903";
    tile.index = 1;
    // The index decides the page. In the third row the id "x" belongs to no page and the index 7
    // is past the end, and the last of the three pages, 901, is shown.
    const struct
    {
        const char* name;
        QVariant record;
        const char* shown;
    } rows[] = {
        {"the catalogue's second tile", QVariant::fromValue(tile), "903"},
        {"the home strip's second present", QVariantMap{{"id", "903"}, {"index", 1}}, "903"},
        {"an index past the last page", QVariantMap{{"id", "x"}, {"index", 7}}, "901"},
        {"the first", QVariantMap{{"id", "902"}, {"index", 0}}, "902"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PresentScreen* screen = open(row.record);
        ASSERT_EQ(screen->pages().size(), 3);
        EXPECT_EQ(shownId(screen), row.shown);
        screen->dispose();
    }
}

TEST_F(PresentScreenTest, SwipesGoToTheNextCheaperAndBackToTheDearer)
{
    PresentScreen* screen = open(QVariantMap{{"id", "903"}, {"index", 1}});
    ASSERT_EQ(shownId(screen), "903");
    // Dragging to the left brings the next page, from 903 at 120 points to 901 at 50.
    testkit::drag(screen->pager(), QPointF(-200, 0), 10, 0.2);
    clock.advance(1);
    EXPECT_EQ(shownId(screen), "901") << "50 points";
    // Each drag moves one page, so it takes two to get from 901 over 903 to 902.
    testkit::drag(screen->pager(), QPointF(200, 0), 10, 0.2);
    clock.advance(1);
    testkit::drag(screen->pager(), QPointF(200, 0), 10, 0.2);
    clock.advance(1);
    EXPECT_EQ(shownId(screen), "902") << "300 points";
}

TEST_F(PresentScreenTest, TheBarsBackgroundReachesPastItsEdgesAndCastsItsShadowUpAndRight)
{
    PresentScreen* screen = open(QVariantMap{{"id", "903"}, {"index", 1}});
    app::PresentRendererAddFragment* addBar = bar(screen);
    ASSERT_TRUE(addBar);
    addBar->validate();
    const platform::DisplayObject* background = addBar->backgroundSkin();
    // The skin starts 3 before the bar's corner and is 6 larger each way. Its far edge is
    // therefore at -3 + width + 6, which is 3 past the bar on that side too.
    EXPECT_EQ(background->pos(), QPointF(-3, -3));
    EXPECT_EQ(background->size(), addBar->size() + QSizeF(6, 6));
    ASSERT_TRUE(addBar->dropShadowEffect());
    const platform::DropShadow shadow = addBar->dropShadowEffect()->shadow();
    EXPECT_EQ(shadow.distance, app::AppTheme::ELEVATION_FOOBAR);
    // About minus a quarter of pi, which is the up-and-right direction in the test's name.
    EXPECT_DOUBLE_EQ(shadow.angle, -0.785);
    EXPECT_DOUBLE_EQ(shadow.alpha, 0.3);
    EXPECT_DOUBLE_EQ(shadow.blur, 0.5);
    EXPECT_EQ(shadow.color, 0x000000u);

    auto* page = qobject_cast<app::PresentRenderer*>(addBar->parentObject());
    ASSERT_TRUE(page);
    const auto* layout = dynamic_cast<const platform::PaddedLayout*>(page->sectionList()->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->paddings(), QMarginsF(16, 16, 16, 48));
    kit->stage.savePng("present-page-bar");
}

TEST_F(PresentScreenTest, TheBarPutsThePresentIntoTheCartAtItsPointsPrice)
{
    PresentScreen* screen = open(QVariantMap{{"id", "903"}, {"index", 1}});
    app::PresentRendererAddFragment* addBar = bar(screen);
    ASSERT_TRUE(addBar);
    EXPECT_EQ(addBar->priceLabel()->text(), "120");
    EXPECT_FALSE(addBar->buttons().minus()->isVisible());
    kit->stage.savePng("present-page");
    testkit::tap(addBar->buttons().plus());
    ASSERT_EQ(Cart::presentList().size(), 1);
    EXPECT_EQ(Cart::presentList().first().id, "903");
    EXPECT_EQ(Cart::presentList().first().price, 120);
    EXPECT_EQ(Cart::presentList().first().amount, 1);
    EXPECT_EQ(Cart::presentList().first().type, "loyaltySystemPresent");
    // The bar is looked up again, because the change in the cart refreshes the screen and the
    // earlier pointer may no longer be the bar on show.
    addBar = bar(screen);
    EXPECT_TRUE(addBar->buttons().minus()->isVisible());
    EXPECT_EQ(addBar->buttons().amount()->text(), "1");
    EXPECT_TRUE(addBar->buttons().plus()->hasStyleName(app::AppTheme::STYLE_BUTTON_PRIMARY_QUIET));
    EXPECT_EQ(screen->cartCounter()->text(), "1");
    kit->stage.savePng("present-page-in-cart");

    // The way back from the cart: the page the guest had reached.
    testkit::drag(screen->pager(), QPointF(-200, 0), 10, 0.2);
    clock.advance(1);
    const platform::ScreenProperties kept = screen->screenProperties();
    // The callback still points at the screen about to be disposed of, so it is cleared first;
    // open() sets a new one.
    Cart::setCartChangeCallback({});
    screen->dispose();
    // No record is given, so only the kept state can lead to 901. The screen was first opened at
    // 903, and a screen that had forgotten the swipe would show that.
    PresentScreen* back = open(QVariant(), kept);
    EXPECT_EQ(shownId(back), "901");
}

} // namespace
