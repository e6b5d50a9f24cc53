/*
 * Checks that pushing, popping and resetting a screen stack switch the active screen at once,
 * while the animation between the two screens runs on. Stack records the navigator's notices, and
 * time moves through HandClock::advance(), so a test can stop in the middle of a transition.
 * Disposed screens go through Qt's deferred deletion, which is why flushDisposed() comes before a
 * count of living screens. The later tests drive a TransitionRun by hand on the same two screens
 * to check position, alpha and stacking at a chosen progress.
 */
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/toolkit/TransitionRun.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TestScreen.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;
using testkit::TestScreen;

namespace {

// Qt delivers deferred deletions from an event loop, and no test here runs one. Sending them by
// hand, with nullptr for every receiver, destroys what is queued; without it TestScreen::alive()
// would still count disposed screens.
void flushDisposed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A stack of three registered screens on a phone stage, with what it reported.
struct Stack
{
    // Both listeners capture this, so a Stack has to stay at its address while the navigator can
    // still report to it.
    explicit Stack(OffscreenStage& screen)
    {
        navigator = screen.add(new StackScreenNavigator);
        navigator->addScreen("main", TestScreen::factory("main", 0xcc3333));
        navigator->addScreen("menu", TestScreen::factory("menu", 0x3366cc));
        navigator->addScreen("cart", TestScreen::factory("cart", 0x33aa55));
        // Reads the id from inside the notice, so changes also proves that the new screen was
        // already the active one when CHANGE went out.
        navigator->addEventListener(Event::CHANGE, navigator,
                                    [this](Event&) { changes << navigator->activeScreenId(); });
        navigator->addEventListener(StackScreenNavigator::TRANSITION_COMPLETE, navigator,
                                    [this](Event&) { ++completed; });
    }
    // The cast holds because each registered factory comes from TestScreen; a screen of another
    // type must not be added to this stack.
    TestScreen* active() const { return static_cast<TestScreen*>(navigator->activeScreen()); }
    // Ids in drawing order, the topmost last. Two ids mean that a transition is still running, one
    // that it has ended.
    QStringList shownIds() const
    {
        QStringList ids;
        for (DisplayObject* child : navigator->rawChildren())
            ids << static_cast<TestScreen*>(child)->id();
        return ids;
    }
    // The covered screens only, oldest first: with main, menu and cart pushed it gives main and
    // menu, as the active cart has no entry yet.
    QStringList historyIds() const
    {
        QStringList ids;
        for (const auto& entry : navigator->history())
            ids << entry.id;
        return ids;
    }

    StackScreenNavigator* navigator;
    QStringList changes;
    // Also counts transitions of 0 s and those cut short by the next operation, not just the ones
    // that ran to their end.
    int completed = 0;
};

} // namespace

TEST(StackScreenNavigator, PushBuildsAndActivatesTheScreenBeforeItReturns)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Stack stack(screen);
    stack.navigator->pushScreen("main", {}, ScreenTransition::fadeIn(0));
    EXPECT_EQ(stack.changes, QStringList{"main"}) << "a 0 s transition still reports the change at once";
    EXPECT_EQ(stack.completed, 1);
    EXPECT_FALSE(stack.navigator->isTransitionActive());

    QString activeDuringChange;
    bool builtDuringChange = false;
    // Added after main was pushed, so it hears the menu push alone. It holds references to the two
    // locals above, which is fine as long as they live for the whole test.
    stack.navigator->addEventListener(Event::CHANGE, stack.navigator, [&](Event&) {
        activeDuringChange = stack.navigator->activeScreenId();
        builtDuringChange = stack.active()->isBuilt();
    });
    auto* menu =
        static_cast<TestScreen*>(stack.navigator->pushScreen("menu", {}, ScreenTransition::slideLeft()));
    EXPECT_EQ(stack.navigator->activeScreen(), menu);
    EXPECT_EQ(stack.navigator->activeScreenId(), "menu");
    EXPECT_EQ(activeDuringChange, "menu");
    EXPECT_TRUE(builtDuringChange) << "built synchronously, before the change notice";
    EXPECT_TRUE(stack.navigator->isTransitionActive());
    // The count takes in the active screen: one history entry for main plus menu itself makes 2.
    EXPECT_EQ(stack.navigator->stackCount(), 2);
    EXPECT_EQ(stack.navigator->rootScreenId(), "main");
    EXPECT_EQ(stack.shownIds(), (QStringList{"main", "menu"})) << "the old screen slides out";
    EXPECT_EQ(menu->size(), QSizeF(360, 640));

    // The two steps, 0.29 s and then 0.31 s in all, bracket the end of the default slide: still
    // running at the first, finished at the second.
    clock.advance(0.29);
    EXPECT_EQ(stack.completed, 1);
    clock.advance(0.02);
    EXPECT_EQ(stack.completed, 2);
    EXPECT_FALSE(stack.navigator->isTransitionActive());
    EXPECT_EQ(stack.shownIds(), QStringList{"menu"}) << "the leaving screen is disposed at the end";
    EXPECT_EQ(menu->x(), 0);
    flushDisposed();
    EXPECT_EQ(TestScreen::alive(), 1);
}

TEST(StackScreenNavigator, HistoryHoldsIdsAndTheVeryKeptObjects)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Stack stack(screen);
    auto* firstMain = static_cast<TestScreen*>(stack.navigator->pushScreen("main"));
    // The map handed to a push belongs to the screen being covered, not to the new one: kept ends
    // up in the history entry of main, though it is passed along with menu.
    auto kept = std::make_shared<QVariantMap>(QVariantMap{{"currentPageIndex", 2}});
    // The covered screen writes into what it kept while it is disposed, as tabs do.
    firstMain->setOnDispose([kept] { (*kept)["mainNewsScreen"] = 480; });
    stack.navigator->pushScreen("menu", kept, ScreenTransition::slideLeft());
    clock.advance(0.3);
    flushDisposed();
    EXPECT_EQ(TestScreen::alive(), 1) << "no live screen is kept for the history";
    // An ASSERT, because first() on an empty list in the next check would be undefined.
    ASSERT_EQ(stack.navigator->history().size(), 1);
    EXPECT_EQ(stack.navigator->history().first().properties, kept);

    // Popping builds main anew through its factory, as the first object is gone. The new screen
    // gets the map before it is built, so it can build itself from the kept values. The 480 was
    // written after the push had filed the map in the history, so a copy taken at the push would
    // lack it.
    auto* secondMain = static_cast<TestScreen*>(stack.navigator->popScreen(ScreenTransition::slideRight()));
    ASSERT_NE(secondMain, nullptr);
    EXPECT_EQ(secondMain->id(), "main");
    EXPECT_EQ(secondMain->restoredProperties(), kept) << "the same object, not a copy";
    EXPECT_TRUE(secondMain->restoredBeforeBuild());
    EXPECT_EQ(secondMain->restoredProperties()->value("mainNewsScreen"), 480);
    EXPECT_EQ(stack.navigator->stackCount(), 1);
    EXPECT_EQ(stack.changes, (QStringList{"main", "menu", "main"}));
}

TEST(StackScreenNavigator, PopToRootAndResetLeaveOneScreen)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Stack stack(screen);
    EXPECT_EQ(stack.navigator->activeScreenId(), "");
    EXPECT_EQ(stack.navigator->popScreen(), nullptr) << "an empty stack stays empty";
    stack.navigator->pushScreen("main");
    auto rootKept = std::make_shared<QVariantMap>();
    // rootKept is filed with main. The next push files an entry for menu without it, so the later
    // check tells whether the pop to the root took the first entry or the last.
    stack.navigator->pushScreen("menu", rootKept);
    stack.navigator->pushScreen("cart");
    EXPECT_EQ(stack.historyIds(), (QStringList{"main", "menu"}));

    auto* root = static_cast<TestScreen*>(stack.navigator->popToRootScreen(ScreenTransition::crossfade(1)));
    EXPECT_EQ(stack.navigator->activeScreenId(), "main");
    EXPECT_EQ(root->restoredProperties(), rootKept);
    EXPECT_TRUE(stack.navigator->history().isEmpty());
    EXPECT_EQ(stack.navigator->popScreen(), nullptr) << "nothing happens at the root";
    EXPECT_EQ(stack.navigator->popToRootScreen(), nullptr);

    // The 1 s crossfade has not advanced at all here, so the reset also has to end a running
    // transition before it replaces the whole stack.
    stack.navigator->resetTo("cart", ScreenTransition::fadeOut());
    EXPECT_EQ(stack.navigator->rootScreenId(), "cart");
    EXPECT_EQ(stack.navigator->stackCount(), 1);
    EXPECT_EQ(stack.navigator->pushScreen("nowhere"), nullptr);
    EXPECT_EQ(stack.navigator->resetTo("nowhere"), nullptr);
    EXPECT_EQ(stack.navigator->activeScreenId(), "cart") << "an unknown id changes nothing";
    EXPECT_EQ(stack.navigator->stackCount(), 1);
    clock.advance(0.3);
    flushDisposed();
    EXPECT_EQ(TestScreen::alive(), 1);
}

// Interrupting a transition must finish it, with its completion notice and the removal of the
// leaving screen, before the next one starts; otherwise three screens would be on show at once.
TEST(StackScreenNavigator, AnOperationDuringASlideEndsThatSlideFirst)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Stack stack(screen);
    stack.navigator->pushScreen("main");
    stack.navigator->pushScreen("menu", {}, ScreenTransition::slideLeft());
    clock.advance(0.15);
    auto* menu = stack.active();
    EXPECT_GT(menu->x(), 0) << "half way in";

    stack.navigator->pushScreen("cart", {}, ScreenTransition::slideLeft());
    // One completion for main and one for the interrupted slide to menu; the slide to cart has
    // only begun.
    EXPECT_EQ(stack.completed, 2) << "the first slide ended before the second began";
    EXPECT_EQ(stack.shownIds(), (QStringList{"menu", "cart"}));
    EXPECT_EQ(stack.navigator->activeScreenId(), "cart");
    EXPECT_EQ(stack.historyIds(), (QStringList{"main", "menu"}));

    // A pop in the middle of that slide, and another at once.
    clock.advance(0.1);
    // The first pop ends the slide to cart and starts cart to menu. The second ends that one too,
    // which removes cart, and starts menu to main, so menu and main are left in view.
    stack.navigator->popScreen(ScreenTransition::slideRight());
    stack.navigator->popScreen(ScreenTransition::slideRight());
    EXPECT_EQ(stack.shownIds(), (QStringList{"menu", "main"}));
    clock.advance(0.3);
    EXPECT_EQ(stack.shownIds(), QStringList{"main"});
    EXPECT_EQ(stack.changes, (QStringList{"main", "menu", "cart", "menu", "main"}));
    flushDisposed();
    // The two pops rebuilt menu and main, so five screens were made in all and four of them must
    // be gone.
    EXPECT_EQ(TestScreen::alive(), 1) << "no screen leaked";
}

TEST(StackScreenNavigator, DisposingTheNavigatorDisposesItsScreens)
{
    testkit::HandClock clock;
    {
        OffscreenStage screen;
        Stack stack(screen);
        stack.navigator->pushScreen("main");
        stack.navigator->pushScreen("menu", {}, ScreenTransition::cubeLeft());
        clock.advance(0.1);
        // Disposed in mid transition, when both screens are children. Advancing past the end
        // afterwards checks that no animation still acts on them.
        stack.navigator->dispose();
        clock.advance(0.3);
    }
    flushDisposed();
    EXPECT_EQ(TestScreen::alive(), 0);
}

namespace {

// Filled by position in the table below, so the order of the fields must match it. The x values
// are for a width of 360, where half the way is 180.
struct Halfway
{
    const char* name;
    ScreenTransition transition;
    // At half the transition: where the screens are, their alpha, and which is drawn on top.
    qreal oldX, newX, oldAlpha, newAlpha;
    bool oldOnTop;
};

} // namespace

// TEST_P needs a fixture class of this name; the parameter is all it adds.
class TransitionHalfway : public ::testing::TestWithParam<Halfway>
{
};

TEST_P(TransitionHalfway, ShowsBothScreensAsTheGuestSeesThem)
{
    const Halfway& expected = GetParam();
    OffscreenStage screen;
    Stack stack(screen);
    stack.navigator->pushScreen("main");
    auto* oldScreen = stack.active();
    stack.navigator->pushScreen("menu", {}, expected.transition);
    auto* newScreen = stack.active();
    const auto children = stack.navigator->rawChildren();
    // The navigator settles the stacking when it starts the transition, so the order is read from
    // its children; a higher index is drawn later and lies on top.
    EXPECT_EQ(children.indexOf(oldScreen) > children.indexOf(newScreen), expected.oldOnTop);
    // A second run over the same screens sets the progress directly, so no clock is needed. Exact
    // comparison works because 180 and 0.5 have exact floating point values.
    TransitionRun halfway(expected.transition, oldScreen, newScreen, 360);
    halfway.setProgress(0.5);
    EXPECT_EQ(oldScreen->x(), expected.oldX);
    EXPECT_EQ(newScreen->x(), expected.newX);
    EXPECT_EQ(oldScreen->alpha(), expected.oldAlpha);
    EXPECT_EQ(newScreen->alpha(), expected.newAlpha);
}

// A slide moves both screens, a cover only the new one and a reveal only the old one. In
// revealLeft the new screen already rests at 0, so the old one has to lie on top or its way to
// -180 would be hidden. The same goes for fadeOut, where the new screen is opaque from the start.
// The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionHalfway,
    ::testing::Values(Halfway{"slideLeft", ScreenTransition::slideLeft(), -180, 180, 1, 1, false},
                      Halfway{"slideRight", ScreenTransition::slideRight(), 180, -180, 1, 1, false},
                      Halfway{"coverLeft", ScreenTransition::coverLeft(), 0, 180, 1, 1, false},
                      Halfway{"coverRight", ScreenTransition::coverRight(), 0, -180, 1, 1, false},
                      Halfway{"revealLeft", ScreenTransition::revealLeft(), -180, 0, 1, 1, true},
                      Halfway{"revealRight", ScreenTransition::revealRight(), 180, 0, 1, 1, true},
                      Halfway{"fadeIn", ScreenTransition::fadeIn(), 0, 0, 1, 0.5, false},
                      Halfway{"fadeOut", ScreenTransition::fadeOut(), 0, 0, 0.5, 1, true},
                      Halfway{"crossfade", ScreenTransition::crossfade(), 0, 0, 0.5, 0.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StackScreenNavigator, CubeAndFlipTurnTheScreensTowardsTheirSide)
{
    OffscreenStage screen;
    Stack stack(screen);
    stack.navigator->pushScreen("main");
    auto* oldScreen = stack.active();
    stack.navigator->pushScreen("menu", {}, ScreenTransition::cubeLeft());
    auto* newScreen = stack.active();
    {
        // The run lives in its own block because its end puts the screens back, which the check
        // after the block relies on.
        TransitionRun cube(ScreenTransition::cubeLeft(), oldScreen, newScreen, 360);
        cube.setProgress(0.5);
        const QRectF oldBox = oldScreen->bounds(), newBox = newScreen->bounds();
        EXPECT_LT(oldBox.center().x(), newBox.center().x()) << "the old face goes left";
        // One point of tolerance, as the boxes come from projected, rounded corners rather than
        // whole positions.
        EXPECT_NEAR(oldBox.right(), newBox.left(), 1) << "the faces share an edge";
        EXPECT_LT(oldBox.width(), 360);
        EXPECT_LT(newBox.width(), 360);
    }
    EXPECT_EQ(oldScreen->bounds(), QRectF(0, 0, 360, 640)) << "put back at the end";
    // A flip shows one side at a time: the old screen at 0.25, the new one at 0.75. Each turn of
    // the loop has its own run, so flipRight starts with the old screen visible again, although
    // flipLeft had hidden it.
    for (const auto& flip : {ScreenTransition::flipLeft(), ScreenTransition::flipRight()}) {
        TransitionRun run(flip, oldScreen, newScreen, 360);
        run.setProgress(0.25);
        EXPECT_TRUE(oldScreen->isVisible());
        EXPECT_FALSE(newScreen->isVisible());
        EXPECT_LT(oldScreen->bounds().width(), 360);
        run.setProgress(0.75);
        EXPECT_FALSE(oldScreen->isVisible());
        EXPECT_TRUE(newScreen->isVisible());
        EXPECT_LT(newScreen->bounds().width(), 360);
    }
}

TEST(StackScreenNavigator, FramesOfASlideAndAFade)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Stack stack(screen);
    stack.navigator->pushScreen("main");
    stack.navigator->pushScreen("menu", {}, ScreenTransition::slideLeft(0.3));
    clock.advance(0.05);
    const QString slide = screen.savePng("navigator-slide-left");
    // Both samples lie 10 points from a side, so they pass at any pace that puts the edge between
    // the screens somewhere from 10 to 350.
    EXPECT_EQ(screen.pixel({10, 600}), QColor(0xcc3333)) << "the old screen still shows on the left";
    EXPECT_EQ(screen.pixel({350, 600}), QColor(0x3366cc)) << "the new one comes in from the right";
    clock.advance(0.3);
    stack.navigator->pushScreen("cart", {}, ScreenTransition::crossfade(0.3));
    clock.advance(0.04);
    const QString fade = screen.savePng("navigator-crossfade");
    // Red is 0x33 in both screens, so only green and blue can tell them apart: menu has more blue,
    // cart more green.
    const QColor mixed = screen.pixel({180, 600});
    EXPECT_NE(mixed, QColor(0x3366cc));
    EXPECT_NE(mixed, QColor(0x33aa55));
    EXPECT_GT(mixed.green(), 0x50) << "the new screen comes in";
    EXPECT_GT(mixed.blue(), 0x50) << "the old one is still there";
    std::fprintf(stderr, "frames: %s %s\n", qPrintable(slide), qPrintable(fade));
}
