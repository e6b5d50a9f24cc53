/*
 * Opens and closes a side drawer by event, tap, drag and back key and checks where it stands,
 * which events are sent and what is drawn. The shell puts a screen navigator in as content and the
 * drawer at its left. The open flag changes as soon as opening or closing is decided, while the
 * drawer slides on the hand-driven clock, so tests advance the clock before they look at the
 * resting place. The last test swaps the global style provider and restores it at the end.
 */
#include "platform/toolkit/Drawers.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/toolkit/StyleNameFunctionStyleProvider.h"

#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/OffscreenStage.h"
#include "support/TestScreen.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;
using testkit::TestScreen;

namespace {

// The app's set-up: the screen stack as content, a 288 point menu on the left, opening in
// 0.4 s on the active screen's "toggleMenu".
struct Shell
{
    // The listeners hold a pointer to this shell, so it must not be copied or moved. The first
    // screen is pushed once the drawers are on the stage, and the closing validate() leaves the
    // layout ready for touches.
    explicit Shell(OffscreenStage& screen)
    {
        navigator = new StackScreenNavigator;
        navigator->addScreen("main", TestScreen::factory("main", 0xcc3333));
        navigator->addScreen("menu", TestScreen::factory("menu", 0x3366cc));
        drawer = new TestScreen("drawer", 0xf5f5f5);
        // Closed, the drawer stands at x -288, fully off the left edge; open, it stands at 0.
        drawer->setWidth(288);
        drawers = new Drawers;
        drawers->setContent(navigator);
        drawers->setLeftDrawer(drawer);
        drawers->setLeftDrawerToggleEventType("toggleMenu");
        drawers->setToggleDuration(0.4);
        for (const QString& type :
             {Drawers::BEGIN_INTERACTION, Drawers::END_INTERACTION, Drawers::OPEN, Drawers::CLOSE})
            drawers->addEventListener(type, drawers, [this, type](Event&) { events << type; });
        screen.add(drawers);
        navigator->pushScreen("main");
        screen.validate();
    }

    StackScreenNavigator* navigator;
    TestScreen* drawer;
    Drawers* drawers;
    QStringList events;
};

} // namespace

TEST(Drawers, TheActiveScreensToggleEventOpensTheDrawerAboveTheContent)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Shell shell(screen);
    auto* veil = new Quad(1, 1, 0x000000);
    veil->setAlpha(0.4);
    shell.drawers->setOverlaySkin(veil);
    shell.drawer->setDropShadow(DropShadow{.distance = 2, .angle = 0, .alpha = 0.4, .blur = 3});
    EXPECT_FALSE(shell.drawer->isVisible()) << "hidden while closed";
    DisplayObject* main = shell.navigator->activeScreen();
    main->dispatchEventWith("toggleMenu");
    EXPECT_TRUE(shell.drawers->isLeftDrawerOpen());
    EXPECT_TRUE(shell.drawer->isVisible());
    // Half of the 0.4 s slide: the drawer is strictly between its two resting places, and OPEN
    // waits for the end.
    clock.advance(0.2);
    EXPECT_LT(shell.drawer->x(), 0);
    EXPECT_GT(shell.drawer->x(), -288);
    EXPECT_TRUE(shell.events.isEmpty());
    // Brings the total to 0.41 s, just past the end of the slide.
    clock.advance(0.21);
    EXPECT_EQ(shell.drawer->x(), 0);
    EXPECT_EQ(shell.events, QStringList{Drawers::OPEN});
    EXPECT_EQ(shell.drawers->numChildren() - 1, shell.drawers->childIndex(shell.drawer))
        << "above the content";
    // x 340 lies right of the 288 point drawer. Black at alpha 0.4 leaves 60 percent of the red,
    // 204 * 0.6 = 122.4, and the tolerance of 2 covers rounding. The pixel at x 100 is on the
    // drawer, which must not be veiled.
    EXPECT_NEAR(screen.pixel({340, 300}).red(), 0xcc * 0.6, 2) << "the content shows beside it, veiled";
    EXPECT_EQ(screen.pixel({100, 300}), QColor(0xf5f5f5));
    const QString path = screen.savePng("drawers-open");
    std::fprintf(stderr, "frame: %s\n", qPrintable(path));

    shell.drawers->toggleLeftDrawer();
    clock.advance(0.5);
    EXPECT_FALSE(shell.drawer->isVisible());
    // main still points to the screen that was active before, so its event must now go unheard.
    shell.navigator->pushScreen("menu");
    main->dispatchEventWith("toggleMenu");
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen()) << "a screen that left is no longer heard";
    shell.navigator->activeScreen()->dispatchEventWith("toggleMenu");
    EXPECT_TRUE(shell.drawers->isLeftDrawerOpen()) << "the new active screen is";
}

TEST(Drawers, ATapOnTheContentClosesTheDrawerAndReachesNothingBelow)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Shell shell(screen);
    auto* button = new Quad(60, 60, 0x000000);
    // Starts at x 290, just right of the open drawer's edge at 288, so the button is in view but
    // lies under whatever covers the content.
    button->setPos(290, 300);
    new TapRecognizer(button);
    int taps = 0;
    button->addEventListener(Event::TRIGGERED, button, [&taps](Event&) { ++taps; });
    shell.navigator->activeScreen()->addChild(button);
    // With false the drawer is open at once, and the taps below need no clock step.
    shell.drawers->setLeftDrawerOpen(true, false);

    testkit::tapAt(screen.stage(), {100, 300});
    EXPECT_TRUE(shell.drawers->isLeftDrawerOpen()) << "a tap on the drawer itself keeps it open";
    testkit::tap(button);
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen());
    EXPECT_EQ(taps, 0) << "the content is covered while the drawer is open";
    // Lets the closing slide run out; after that the content is uncovered and the same tap reaches
    // the button.
    clock.advance(0.5);
    testkit::tap(button);
    EXPECT_EQ(taps, 1);
}

TEST(Drawers, ADragFromTheLeftEdgeOpensTheDrawerWhenTheGestureIsOn)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Shell shell(screen);
    // 200 points would be more than half of 288, so it is the start at x 100 that keeps the drawer
    // shut.
    testkit::drag(screen.stage(), {100, 300}, {200, 0});
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen()) << "a drag that does not begin at the edge";

    // 100 points in one second stay short of the half way mark at 144. The interaction begins and
    // ends, but no OPEN follows.
    testkit::drag(screen.stage(), {5, 300}, {100, 0}, 10, 1);
    EXPECT_EQ(shell.events, (QStringList{Drawers::BEGIN_INTERACTION, Drawers::END_INTERACTION}));
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen()) << "a slow drag short of half way springs back";
    clock.advance(0.5);

    // 60 points are even less than before, but in 0.05 s they make 1200 points a second, and the
    // speed decides.
    testkit::drag(screen.stage(), {5, 300}, {60, 0}, 6, 0.05);
    EXPECT_TRUE(shell.drawers->isLeftDrawerOpen()) << "a quick throw opens it";
    clock.advance(0.5);
    EXPECT_EQ(shell.drawer->x(), 0);

    shell.events.clear();
    // Begins on the open drawer and moves it 200 of its 288 points, past half way, so it closes
    // without a throw.
    testkit::drag(screen.stage(), {250, 300}, {-200, 0}, 10, 1);
    EXPECT_EQ(shell.events.first(), Drawers::BEGIN_INTERACTION) << "dragging it closed is an interaction too";
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen());
    clock.advance(0.5);

    shell.drawers->setOpenGesture(Drawers::OpenGesture::None);
    // 250 points from the edge would be plenty, so the switched-off gesture is what keeps the
    // drawer shut.
    testkit::drag(screen.stage(), {5, 300}, {250, 0}, 10, 1);
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen());
}

TEST(Drawers, TheBackKeyClosesAnOpenDrawerAndIsLeftAloneOtherwise)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Shell shell(screen);
    // False means that no handler took the key, which leaves it to whoever comes next.
    EXPECT_FALSE(testkit::pressBack(screen.stage()));
    shell.drawers->setLeftDrawerOpen(true);
    clock.advance(0.5);
    EXPECT_TRUE(testkit::pressBack(screen.stage()));
    EXPECT_FALSE(shell.drawers->isLeftDrawerOpen());
    clock.advance(0.5);
    EXPECT_FALSE(testkit::pressBack(screen.stage()));
}

TEST(Drawers, RestylingTakesTheLookOfTheLiveTheme)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    // The provider is shared by all Drawers, so the one found here is kept and put back at the
    // end.
    auto previous = Drawers::globalStyleProvider();
    auto theme = std::make_shared<StyleNameFunctionStyleProvider>();
    // The style function refers to this variable and reads it anew on each run, which lets the
    // test change the theme's colour later.
    QRgb veil = 0x000000;
    theme->setDefaultStyleFunction<Drawers>([&veil](Drawers* drawers) {
        auto* skin = new Quad(1, 1, veil);
        skin->setAlpha(0.5);
        drawers->setOverlaySkin(skin);
    });
    // Has to come before the shell is built, since the drawers are styled when they are added to
    // the stage.
    Drawers::globalStyleProvider() = theme;
    Shell shell(screen);
    shell.drawers->setLeftDrawerOpen(true, false);
    EXPECT_EQ(shell.drawers->overlaySkin()->alpha(), 0.5) << "the skin's alpha when fully open";
    EXPECT_EQ(static_cast<Quad*>(shell.drawers->overlaySkin())->color(), 0x000000u);

    // Changing the colour alone leaves the present skin as it is; restyle() runs the style
    // function again and so brings in a new one.
    veil = 0x102030;
    shell.drawers->restyle();
    EXPECT_EQ(static_cast<Quad*>(shell.drawers->overlaySkin())->color(), 0x102030u);
    EXPECT_EQ(shell.drawers->overlaySkin()->alpha(), 0.5);
    // Also needed because the theme's function refers to a local variable that ends with this
    // test.
    Drawers::globalStyleProvider() = previous;
}
