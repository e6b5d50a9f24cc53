/*
 * Runs tweens and delayed calls on a clock moved by hand, so time passes only in advance() and
 * results can be predicted. A HandClock comes first in each test, before anything is started, and
 * outlives the local objects declared after it. Animations are active in the shared FrameClock
 * until they finish, are cancelled, or lose their last property, their target or their owner.
 */
#include "platform/engine/Tween.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/DisplayObject.h"
#include "platform/engine/FrameClock.h"

#include "support/HandClock.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace platform;
using testkit::HandClock;

TEST(Tween, MovesPropertiesOverItsDurationAndCompletesOnce)
{
    HandClock clock;
    DisplayObject object;
    int updates = 0, completions = 0;
    Tween::to(&object, 1.0, {{"x", 100}, {"alpha", 0}},
              {.onUpdate = [&] { ++updates; }, .onComplete = [&] { ++completions; }});

    clock.advance(0.5);
    EXPECT_NEAR(object.x(), 50, 1e-6);
    EXPECT_NEAR(object.alpha(), 0.5, 1e-6);
    clock.advance(1.0);
    EXPECT_EQ(object.x(), 100);
    EXPECT_EQ(object.alpha(), 0);
    EXPECT_EQ(completions, 1);
    // 1.5 seconds have passed, but the 60 updates belong to the first one: frames come at 60 a
    // second, and updates stop once the tween is done.
    EXPECT_EQ(updates, 60);
}

TEST(Tween, DelayAndEasingShapeTheWay)
{
    HandClock clock;
    DisplayObject object;
    Tween::to(&object, 1.0, {{"y", 100}}, {.delay = 0.5, .easing = QEasingCurve::OutCubic});
    clock.advance(0.5);
    EXPECT_EQ(object.y(), 0) << "nothing moves during the delay";
    clock.advance(0.5);
    // Cubic ease-out at half time: 1 - (1 - 0.5)^3.
    EXPECT_NEAR(object.y(), 87.5, 1e-6);
}

TEST(Tween, WithoutDurationCompletesAtOnce)
{
    HandClock clock;
    DisplayObject object;
    bool completed = false;
    // Nothing advances the clock here: with no duration the end value and the callback are both
    // reached before to() returns.
    Tween::to(&object, 0, {{"alpha", 0.25}}, {.onComplete = [&] { completed = true; }});
    EXPECT_TRUE(completed);
    EXPECT_EQ(object.alpha(), 0.25);
    EXPECT_TRUE(FrameClock::instance().active().empty());
}

TEST(Tween, ReplacedFadeNeverCompletes)
{
    HandClock clock;
    DisplayObject object;
    int firstDone = 0, secondDone = 0;
    Tween::to(&object, 0.5, {{"alpha", 0}}, {.onComplete = [&] { ++firstDone; }});
    clock.advance(0.25);
    // The second fade takes alpha over at 0.5, halfway down; the first has no property left and is
    // dropped without completing.
    Tween::to(&object, 0.5, {{"alpha", 1}}, {.onComplete = [&] { ++secondDone; }});
    EXPECT_EQ(Tween::countRunning(&object, "alpha"), 1);
    clock.advance(2);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(object.alpha(), 1);
}

TEST(Tween, TakesOverOnlyThePropertiesItMoves)
{
    HandClock clock;
    DisplayObject object;
    int firstDone = 0;
    Tween::to(&object, 1, {{"x", 100}, {"y", 100}}, {.onComplete = [&] { ++firstDone; }});
    clock.advance(0.5);
    // Takes over x at 50 and leaves y to the first tween, which then completes as usual.
    Tween::to(&object, 0.5, {{"x", 0}});
    clock.advance(1);
    // Qt takes positions within a rounding error of the old one as unchanged.
    EXPECT_NEAR(object.x(), 0, 1e-9);
    EXPECT_EQ(object.y(), 100);
    EXPECT_EQ(firstDone, 1) << "the first tween still moved y to its end";
}

TEST(Tween, DisposedOwnerCancelsAndNoCallbackRuns)
{
    HandClock clock;
    auto* target = new DisplayObject;
    auto* owner = new DisplayObject;
    bool completed = false;
    // Owner and target are separate objects, so the target is still alive and the owner's end
    // alone stops the tween.
    Tween::to(target, 0.5, {{"x", 10}}, {.onComplete = [&] { completed = true; }, .owner = owner});
    owner->dispose();
    clock.advance(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(target->x(), 0);
    // dispose() frees the owner itself, so only the target is deleted by hand.
    delete target;
}

TEST(Tween, TargetDeletedMidwayIsDropped)
{
    HandClock clock;
    auto* target = new DisplayObject;
    Tween::to(target, 0.5, {{"x", 10}});
    clock.advance(0.1);
    delete target;
    clock.advance(1);
    EXPECT_TRUE(FrameClock::instance().active().empty());
}

TEST(Tween, CancelledByItsHandle)
{
    HandClock clock;
    DisplayObject object;
    AnimationHandle handle = Tween::to(&object, 1, {{"x", 10}});
    EXPECT_TRUE(handle.isActive());
    handle.cancel();
    clock.advance(1);
    EXPECT_EQ(object.x(), 0);
    EXPECT_FALSE(handle.isActive());
}

TEST(Tween, PausedClockHoldsEverything)
{
    HandClock clock;
    DisplayObject object;
    Tween::to(&object, 1, {{"x", 10}});
    // Pausing and resuming costs the tween no time: it still ends after its full second.
    FrameClock::instance().setPaused(true);
    EXPECT_TRUE(FrameClock::instance().isPaused());
    FrameClock::instance().setPaused(false);
    clock.advance(1);
    EXPECT_EQ(object.x(), 10);
}

TEST(DelayedCall, RunsOnceAfterItsTime)
{
    HandClock clock;
    DisplayObject owner;
    int calls = 0;
    DelayedCall::after(&owner, 0.5, [&] { ++calls; });
    clock.advance(0.49);
    EXPECT_EQ(calls, 0);
    clock.advance(0.02);
    EXPECT_EQ(calls, 1);
    clock.advance(2);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, OwnerDisposedBeforeTheTimeMeansItNeverRuns)
{
    HandClock clock;
    auto* owner = new DisplayObject;
    QPointer<DisplayObject> alive(owner);
    bool ran = false;
    DelayedCall::after(owner, 0.2, [&] { ran = true; });
    owner->dispose();
    clock.advance(1);
    EXPECT_FALSE(ran);
    // The object goes by a deferred delete, and no event loop runs in the test, so the deletion
    // has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "disposing frees the object";
}

TEST(DelayedCall, RepeatsAndStopsWhenCancelled)
{
    HandClock clock;
    DisplayObject owner;
    int calls = 0;
    AnimationHandle handle = DelayedCall::every(&owner, 0.25, [&] { ++calls; });
    // Calls fall at 0.25, 0.5, 0.75 and 1.0; the extra 0.01 keeps the fourth clear of rounding in
    // the frame times.
    clock.advance(1.01);
    EXPECT_EQ(calls, 4);
    handle.cancel();
    clock.advance(1);
    EXPECT_EQ(calls, 4);

    // The last argument limits the repeats: of the 8 that fit into 2 seconds only 2 run, 4 + 2 =
    // 6.
    DelayedCall::every(
        &owner, 0.25, [&] { ++calls; }, 2);
    clock.advance(2);
    EXPECT_EQ(calls, 6);
}

TEST(DelayedCall, NeedsAnOwner)
{
    HandClock clock;
    bool ran = false;
    // A delay of 0 would be due at once, but without an owner to tie it to the call is dropped.
    DelayedCall::after(nullptr, 0, [&] { ran = true; });
    clock.advance(1);
    EXPECT_FALSE(ran);
}
