/*
 * Drives movie clips with a hand-moved clock and checks which frame they show. The clips have four
 * frames at 10 a second, so 0.1 seconds is one frame, and time counts only while a clip is on the
 * clock and playing.
 */
#include "platform/engine/MovieClip.h"

#include "support/HandClock.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QList<Texture> frames(int count)
{
    QList<Texture> result;
    // Each frame is 2 pixels wider than the one before, so the clip's width gives away which
    // texture it shows.
    for (int i = 1; i <= count; ++i)
        result << testkit::solidTexture(Qt::white, QSize(2 * i, 2));
    return result;
}

} // namespace

TEST(MovieClip, AdvancesOnlyWhileOnTheClock)
{
    testkit::HandClock clock;
    MovieClip clip(frames(4), 10);
    clock.advance(0.25);
    EXPECT_EQ(clip.currentFrame(), 0);

    clip.addToClock();
    clock.advance(0.25);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.width(), 3) << "the frame's texture is shown";

    clip.removeFromClock();
    clock.advance(0.25);
    EXPECT_EQ(clip.currentFrame(), 2);
}

TEST(MovieClip, LoopsOrStopsOnTheLastFrameWithOneCompleteNotice)
{
    testkit::HandClock clock;
    MovieClip looping(frames(4), 10);
    looping.addToClock();
    int loopCompletions = 0;
    looping.addEventListener(Event::COMPLETE, &looping, [&](Event&) { ++loopCompletions; });
    // This is 5.5 frames: after frame 3 the clip starts over at 0 and ends on 1.
    clock.advance(0.55);
    EXPECT_EQ(looping.currentFrame(), 1);
    EXPECT_EQ(loopCompletions, 0);

    MovieClip once(frames(4), 10);
    once.setLoop(false);
    once.addToClock();
    int completions = 0;
    once.addEventListener(Event::COMPLETE, &once, [&](Event&) { ++completions; });
    // Ten frames in one step on a clip of four: it stays on the last, index 3, and still reports
    // only once.
    clock.advance(1);
    EXPECT_EQ(once.currentFrame(), 3);
    EXPECT_TRUE(once.isComplete());
    EXPECT_EQ(completions, 1);
}

TEST(MovieClip, StopRewindsAndPlayGoesOn)
{
    testkit::HandClock clock;
    MovieClip clip(frames(4), 10);
    clip.addToClock();
    clock.advance(0.2);
    clip.stop();
    EXPECT_EQ(clip.currentFrame(), 0);
    clock.advance(0.2);
    EXPECT_EQ(clip.currentFrame(), 0);
    clip.play();
    clock.advance(0.1);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(MovieClip, DisposedClipLeavesTheClock)
{
    testkit::HandClock clock;
    auto* clip = new MovieClip(frames(4), 10);
    clip->addToClock();
    clip->dispose();
    EXPECT_FALSE(clip->isOnClock());
    // The clock runs on after the clip has left; this step must not reach the disposed object.
    clock.advance(1);
}
