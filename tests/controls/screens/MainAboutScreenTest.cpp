/*
 * Drives the main screen's about tab through real taps on a hand-moved clock and checks its cards,
 * its scroll restore and its textures. tab() builds the main screen, stores it in the shared
 * screen field and returns the about page; card() then brings a row into view and returns its
 * renderer. Animations advance only when a test moves the clock, whereas pictures are waited for.
 * leave() yields the kept state that a second showMain() takes in.
 */
#include "controls/screens/MainAboutScreen.h"

#include "../HomeFixture.h"
#include "controls/components/CachedPicture.h"
#include "controls/fragments/MainAboutRendererWorkFragment.h"
#include "controls/renderers/MainAboutRenderer.h"
#include "controls/screens/MainNewsScreen.h"
#include "controls/screens/MainScreen.h"
#include "data/App.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "support/Wait.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using app::MainAboutRenderer;
using app::MainAboutScreen;
using app::MainScreen;

class MainAboutScreenTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // A Friday at noon.
        app::App::setClock([] { return QDateTime(QDate(2030, 1, 4), QTime(12, 0)); });
        // The opening hours are read against this fixed moment, so the statuses and banners don't
        // change with the day the tests run.
        loadMenu("about");
    }
    void TearDown() override
    {
        HomeFixture::TearDown();
        app::App::reset();
    }

    // The tab is tapped only if the kept state hasn't already opened it. The result is null when
    // the active page is of another type than T.
    template <class T> T* tab(int index, const platform::ScreenProperties& kept = {})
    {
        screen = showMain(kept);
        clock.advance(0.1);
        if (screen->currentPageIndex() != index) {
            testkit::tap(screen->tabBar()->tabAt(index));
            clock.advance(0.5);
        }
        return qobject_cast<T*>(screen->activePage());
    }

    // The scroll and the layout come first so that the row is in view when its renderer is asked
    // for.
    MainAboutRenderer* card(MainAboutScreen* about, int index)
    {
        about->list()->scrollToRow(index);
        kit->stage.validate();
        return qobject_cast<MainAboutRenderer*>(about->list()->rendererAt(index));
    }

    MainScreen* screen = nullptr;
    testkit::HandClock clock;
};

TEST_F(MainAboutScreenTest, EveryPointIsACardInDataOrder)
{
    auto* about = tab<MainAboutScreen>(MainScreen::ABOUT);
    ASSERT_TRUE(about);
    QStringList names;
    for (int index = 0; index < about->list()->dataProvider()->length(); ++index)
        names.append(card(about, index)->nameLabel()->text());
    EXPECT_EQ(names,
              (QStringList{"Ovenlark on Arbat", "Ovenlark on Tverskaya", "Garden Ring kitchen",
                           "Station corner", "Airport counter", "Old Town cafe", "Riverside", "Late kitchen",
                           "Night owl", "Round the clock", "Pop-up corner", "Street kiosk", "Food truck"}));
    about->list()->scrollToRow(0);
    kit->stage.validate();
    kit->stage.savePng("about-cards");
    about->list()->scrollToRow(3);
    kit->stage.validate();
    kit->stage.savePng("about-banners");
    EXPECT_TRUE(card(about, 3)->hours()->showsBanner());
    about->list()->scrollToRow(5);
    kit->stage.validate();
    kit->stage.savePng("about-banner-closed");
    EXPECT_TRUE(card(about, 5)->hours()->showsBanner());
    // card() scrolls back to row 0 by itself, so the earlier scroll to row 5 doesn't matter.
    EXPECT_EQ(card(about, 0)->hours()->statusLabel()->text(), "Open now");
}

TEST_F(MainAboutScreenTest, AKeptPositionComesBackOnceAndALaterFillLeavesTheList)
{
    auto* about = tab<MainAboutScreen>(MainScreen::ABOUT);
    about->list()->validate();
    about->list()->setVerticalScrollPosition(900);
    // Read back instead of assuming 900, so the later comparisons use the position the list really
    // took. It must be above 0, or a restored list would look like an untouched one.
    const qreal place = about->list()->verticalScrollPosition();
    ASSERT_GT(place, 0);

    // Built again on the kept state, the main screen shows the about tab at once.
    screen = showMain(leave(screen));
    auto* again = qobject_cast<MainAboutScreen*>(screen->activePage());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->list()->alpha(), 0);
    EXPECT_EQ(again->list()->verticalScrollPosition(), 0);
    // The restore has two steps: after about 0.117 s the list is at its place but still
    // transparent, and by 0.25 s in total it is visible. The guest therefore never sees the jump.
    clock.advance(0.1 + 1.0 / 60);
    EXPECT_EQ(again->list()->verticalScrollPosition(), place) << "a jump, without gliding";
    EXPECT_EQ(again->list()->alpha(), 0);
    clock.advance(0.1 + 2.0 / 60);
    EXPECT_EQ(again->list()->alpha(), 1);

    // The kept position is used up by now, so another commit must leave both this new position and
    // the alpha alone.
    again->list()->setVerticalScrollPosition(400);
    screen->commitData();
    clock.advance(0.5);
    EXPECT_EQ(again->list()->verticalScrollPosition(), 400);
    EXPECT_EQ(again->list()->alpha(), 1);
}

TEST_F(MainAboutScreenTest, LeavingTheTabsFreesEveryTextureTheirPicturesMade)
{
    // Counted before the main screen is built, so the final comparison covers everything the
    // screen and its two tabs create.
    const int before = platform::Texture::liveCount();
    auto* about = tab<MainAboutScreen>(MainScreen::ABOUT);
    const QList<app::CachedPicture*> thumbnails = below<app::CachedPicture>(about);
    ASSERT_FALSE(thumbnails.isEmpty());
    ASSERT_TRUE(testkit::waitUntil([&] { return thumbnails.first()->hasPicture(); }));
    testkit::tap(screen->tabBar()->tabAt(MainScreen::NEWS));
    clock.advance(0.5);
    auto* news = qobject_cast<app::MainNewsScreen*>(screen->activePage());
    ASSERT_TRUE(news);
    const QList<app::CachedPicture*> pictures = below<app::CachedPicture>(news);
    // One loaded picture is enough. On an empty list any_of is false, so a news page without
    // pictures fails here.
    ASSERT_TRUE(testkit::waitUntil([&] {
        return std::any_of(pictures.begin(), pictures.end(),
                           [](auto* picture) { return picture->hasPicture(); });
    }));
    // Shows that textures were really made; otherwise the equality after leaving would prove
    // nothing.
    EXPECT_GT(platform::Texture::liveCount(), before);
    leave(screen);
    EXPECT_EQ(platform::Texture::liveCount(), before);
}

} // namespace
