/*
 * Drives the tab-bar underline through a hand-moved clock and checks where it sits after creation,
 * a selection, a resize and a dispose. The fixture hands the manager its texture and grid, then
 * builds a three-tab bar on an offscreen stage. Placement waits 0.05 s and a slide takes 0.25 s,
 * so the tests advance the clock by those amounts before reading the underline's bounds. The
 * manager's state is static and therefore shared between tests, which is why teardown disposes it.
 */
#include "theme/animation/TabBarSelectionAnimationManager.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/TabBar.h"
#include "theme/CustomTab.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using app::TabBarSelectionAnimationManager;
using testkit::HandClock;
using testkit::OffscreenStage;

namespace {

class TabUnderline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage white(4, 4, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        // Both accessors return references to the manager's own static values. They are filled
        // before a test adds its bar, so that the underline has something to be drawn with.
        TabBarSelectionAnimationManager::tabBorderTexture() = Texture::fromImage(white, 2);
        TabBarSelectionAnimationManager::borderScale9Grid() = QRectF(1, 1, 1, 1);
    }
    void TearDown() override { TabBarSelectionAnimationManager::dispose(); }

    // A bar as the tab-bar styles make it: tabs made as CustomTab, the underline attached.
    TabBar* addBar(const QString& styleName)
    {
        auto* bar = new TabBar;
        bar->setStyleName(styleName);
        bar->setTabFactory([] { return new app::CustomTab; });
        bar->setDataProvider({QVariantMap{{"label", "Home"}}, QVariantMap{{"label", "About"}},
                              QVariantMap{{"label", "News"}}});
        bar->setSize(360, 40);
        TabBarSelectionAnimationManager::add(bar);
        screen.add(bar);
        // Lays the bar out at once, so the tabs have their sizes before the clock reaches the
        // delayed placement.
        screen.validate();
        return bar;
    }

    static int underlines(const TabBar* bar)
    {
        // Each name comparison adds 0 or 1, so a second underline on the same bar would show as 2.
        int count = 0;
        for (const DisplayObject* child : bar->rawChildren())
            count += child->name() == TabBarSelectionAnimationManager::BORDER_NAME;
        return count;
    }

    HandClock clock;
    OffscreenStage screen;
};

} // namespace

TEST_F(TabUnderline, SlidesUnderTheSelectedTabOfATopBar)
{
    TabBar* bar = addBar(TabBarSelectionAnimationManager::STYLE_TABBAR_TOP);
    EXPECT_FALSE(bar->childByName("selectionBorder")) << "placed only 0.05 s after creation";
    clock.advance(0.05);
    DisplayObject* border = bar->childByName("selectionBorder");
    ASSERT_TRUE(border);
    EXPECT_EQ(bar->rawChildren().last(), border) << "above the tabs";
    // Three tabs share a width of 360, giving 120 each. The underline is 3 high and starts at 38
    // in a bar of 40, so it reaches one unit past the lower edge.
    EXPECT_EQ(border->bounds(), QRectF(0, 38, 120, 3));

    testkit::tap(bar->tabAt(1));
    EXPECT_EQ(bar->selectedIndex(), 1);
    clock.advance(0.125);
    // Half of the 0.25 s has passed. A linear slide from 0 to 120 would stand at 60 here.
    EXPECT_GT(border->x(), 60) << "ease-out covers most of the way in the first half";
    EXPECT_LT(border->x(), 120);
    clock.advance(0.125);
    EXPECT_EQ(border->bounds(), QRectF(120, 38, 120, 3));
}

TEST_F(TabUnderline, EndsUnderTheLatestSelection)
{
    TabBar* bar = addBar(TabBarSelectionAnimationManager::STYLE_TABBAR_TOP);
    clock.advance(0.05);
    bar->setSelectedIndex(2);
    // Stops the slide towards the third tab, at x 240, partway. The next selection must replace
    // it; a slide still running to 240 would spoil the final 0.
    clock.advance(0.1);
    bar->setSelectedIndex(0);
    clock.advance(0.25);
    EXPECT_EQ(bar->childByName("selectionBorder")->x(), 0);
}

TEST_F(TabUnderline, RunsAlongTheTopOfABottomBar)
{
    TabBar* bar = addBar(QStringLiteral("style-tabbar-bottom"));
    clock.advance(0.05);
    EXPECT_EQ(bar->childByName("selectionBorder")->bounds(), QRectF(0, 0, 120, 3));
}

TEST_F(TabUnderline, IsPlacedAgainAfterAResizeWithoutASecondUnderline)
{
    TabBar* bar = addBar(TabBarSelectionAnimationManager::STYLE_TABBAR_TOP);
    clock.advance(0.05);
    bar->setSelectedIndex(1);
    clock.advance(0.25);

    bar->setWidth(300);
    screen.validate();
    DisplayObject* border = bar->childByName("selectionBorder");
    EXPECT_EQ(border->width(), 120) << "not yet";
    clock.advance(0.05);
    // A width of 300 gives tabs of 100, so the selected second tab starts at x 100.
    EXPECT_EQ(border->bounds(), QRectF(100, 38, 100, 3));
    EXPECT_EQ(underlines(bar), 1);

    TabBarSelectionAnimationManager::add(bar);
    clock.advance(0.05);
    EXPECT_EQ(underlines(bar), 1) << "adding a bar that has an underline keeps that one";
}

TEST_F(TabUnderline, DoesNotSlideAfterDispose)
{
    TabBar* bar = addBar(TabBarSelectionAnimationManager::STYLE_TABBAR_TOP);
    clock.advance(0.05);
    // The underline stays on the bar as a child but no longer follows the selection. Teardown
    // disposes once more, so a second call has to be harmless.
    TabBarSelectionAnimationManager::dispose();
    bar->setSelectedIndex(2);
    clock.advance(0.25);
    EXPECT_EQ(bar->childByName("selectionBorder")->x(), 0);
}
