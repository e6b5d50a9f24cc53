/*
 * Puts the profile screen on a test stage and checks its tabs, its title and the underline below
 * the chosen tab. Tests build the screen through show(), then tap, drag or set an index, move the
 * clock by hand and read the screen back. Since the animations follow that clock, the underline
 * can be measured half way as well as at rest. leave() hands over the properties kept by a
 * departing screen, and a second show() feeds them to a new one.
 */
#include "controls/screens/ProfileScreen.h"

#include "../OrderFormKit.h"
#include "controls/screens/MainTabPage.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/PanelScreen.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"
#include "values/Screens.h"

namespace {

using app::ProfileScreen;
using app::Screens;

class ProfileScreenTest : public OrderFormTest
{
protected:
    // The account is loaded before the screen is made, and the kept properties and the index are
    // set before kit.show(), so the screen gets them ahead of its tabs. An index of -1 means that
    // none is given.
    ProfileScreen* show(bool favorites, const platform::ScreenProperties& kept = {}, int index = -1)
    {
        loadAccount({{"FAVORITES_ENABLED", favorites ? "Y" : "N"}});
        auto* screen = new ProfileScreen;
        screen->setRestoredProperties(kept);
        if (index >= 0)
            screen->setCurrentPageIndex(index);
        screen->setSize(360, 640);
        kit.show(screen);
        // The theme adds the underline a moment after the bar is made.
        clock.advance(0.1);
        return screen;
    }

    // The screen goes as the stack lets it go when it pushes another one over it.
    platform::ScreenProperties leave(ProfileScreen* screen)
    {
        // The properties are taken before dispose(), while the screen still has its tabs and its
        // current page.
        platform::ScreenProperties kept = screen->screenProperties();
        screen->dispose();
        return kept;
    }

    static qreal underlineX(ProfileScreen* screen)
    {
        // A missing child and a child of another type both give a null border. The -1 returned
        // then can't pass for a position, as the tests expect values of zero or more.
        auto* border = qobject_cast<platform::Image*>(
            screen->tabBar()->childByName(app::TabBarSelectionAnimationManager::BORDER_NAME));
        return border ? border->x() : -1;
    }

    static QString title(ProfileScreen* screen)
    {
        return static_cast<platform::PanelScreen*>(screen)->header()->title();
    }

    testkit::HandClock clock;
};

TEST_F(ProfileScreenTest, FavouritesAddAFourthTabAndTheUnderlineStepsByTheTabsShare)
{
    // The step is the screen width divided by the number of tabs: 360 / 3 = 120 and 360 / 4 = 90.
    const struct
    {
        bool favorites;
        int tabs;
        qreal step;
    } cases[] = {{false, 3, 120}, {true, 4, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tabs);
        ProfileScreen* screen = show(c.favorites);
        EXPECT_EQ(screen->tabCount(), c.tabs);
        EXPECT_EQ(screen->navigator()->pageIds().size(), c.tabs);
        EXPECT_EQ(screen->currentPageIndex(), ProfileScreen::INFO);
        EXPECT_EQ(title(screen), "My profile");

        testkit::tap(screen->tabBar()->tabAt(2));
        // The tab at index 2 puts the underline at 2 * step, 240 or 180. Half the time must leave
        // it strictly between 0 and that; the extra 0.02 s below carries the clock just past the
        // end.
        clock.advance(ProfileScreen::SELECT_SECONDS / 2);
        EXPECT_GT(underlineX(screen), 0) << "on its way";
        EXPECT_LT(underlineX(screen), 2 * c.step);
        clock.advance(ProfileScreen::SELECT_SECONDS / 2 + 0.02);
        EXPECT_NEAR(underlineX(screen), 2 * c.step, 1e-9) << "a tap moves it in 0.1 s";
        EXPECT_EQ(screen->currentPageIndex(), ProfileScreen::ADDRESSES);
        EXPECT_EQ(title(screen), "My addresses");
        clock.advance(0.5);

        // A drag to the right by 90 moves the underline left by its share of it.
        platform::Stage& stage = kit.stage.stage();
        testkit::press(stage, {60, 300});
        // Nine moves of 10 take the finger from x = 60 to 150. The underline goes back by 90 /
        // tabs, so it stands at 240 - 30 = 210 with three tabs and at 180 - 22.5 = 157.5 with
        // four.
        for (int step = 1; step <= 9; ++step)
            testkit::move(stage, {60.0 + 10 * step, 300});
        clock.advance(ProfileScreen::SWIPE_UNDERLINE_SECONDS + 0.02);
        EXPECT_NEAR(underlineX(screen), 2 * c.step - 90.0 / c.tabs, 1e-9);
        // The finger has covered 90 of 360, a quarter of the width, which isn't enough to change
        // the page, so the underline has to return to its full step.
        testkit::release(stage, {150, 300});
        clock.advance(1);
        EXPECT_EQ(screen->currentPageIndex(), ProfileScreen::ADDRESSES) << "a short drag stays";
        EXPECT_NEAR(underlineX(screen), 2 * c.step, 1e-9);
        screen->dispose();
    }
}

TEST_F(ProfileScreenTest, TheKeptTabComesBackOnceAndLaterFillsKeepTheGuestsTab)
{
    ProfileScreen* screen = show(true);
    screen->setCurrentPageIndex(ProfileScreen::ADDRESSES);
    clock.advance(0.5);
    platform::ScreenProperties kept = leave(screen);
    ASSERT_TRUE(kept);
    // The kept properties are filed under the screen's id, and the index sits in a map below it.
    EXPECT_EQ(kept->value(Screens::PROFILE).toMap().value("currentPageIndex"), ProfileScreen::ADDRESSES);

    screen = show(true, kept);
    EXPECT_EQ(screen->currentPageIndex(), ProfileScreen::ADDRESSES) << "covered and back";
    EXPECT_EQ(screen->navigator()->activePageId(), Screens::PROFILE_ADDRESSES);
    // The kept index may be used only once. The guest moves to INFO and commitData() fills the
    // screen again; if the fill applied the kept index once more, the screen would jump back to
    // ADDRESSES.
    screen->setCurrentPageIndex(ProfileScreen::INFO);
    screen->commitData();
    EXPECT_EQ(screen->currentPageIndex(), ProfileScreen::INFO) << "a profile answer keeps the guest's tab";
    screen->dispose();

    const struct
    {
        const char* name;
        bool favorites;
        int given;
        int shown;
    } cases[] = {
        {"an index without a tab", false, ProfileScreen::FAVORITES, ProfileScreen::INFO},
        {"the favourites", true, ProfileScreen::FAVORITES, ProfileScreen::FAVORITES},
        {"the orders", false, ProfileScreen::ORDERS, ProfileScreen::ORDERS},
    };
    // An index takes one path when set before the build and another when set on a built screen,
    // and both must agree. FAVORITES without its tab ends on INFO either way, while ORDERS needs
    // no favourites.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen = show(c.favorites, {}, c.given);
        EXPECT_EQ(screen->currentPageIndex(), c.shown) << "given before the build";
        screen->setCurrentPageIndex(c.given);
        EXPECT_EQ(screen->currentPageIndex(), c.shown) << "given after";
        screen->dispose();
    }
}

} // namespace
