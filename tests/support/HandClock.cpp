/*
 * Steps the engine's frame clock from a test and runs the queued validations after each step. The
 * clock is a single shared instance, so keep one HandClock alive at a time: the first to be
 * destroyed empties the clock and ends hand driving for the other as well.
 */
#include "HandClock.h"

#include "platform/engine/FrameClock.h"
#include "platform/toolkit/ValidationQueue.h"

namespace testkit {

using platform::FrameClock;

HandClock::HandClock()
{
    FrameClock::instance().clear();
    FrameClock::instance().setDrivenByHand(true);
}

HandClock::~HandClock()
{
    FrameClock::instance().clear();
    FrameClock::instance().setDrivenByHand(false);
}

void HandClock::frame(double seconds)
{
    FrameClock::instance().advance(seconds);
    platform::ValidationQueue::instance().validateAll();
}

void HandClock::advance(double seconds)
{
    constexpr double frameTime = 1.0 / FrameClock::FRAME_RATE;
    // The small limit keeps a rounding remainder from adding a nearly empty frame. At 60 frames a
    // second, advance(0.04) runs two full frames and a last one of about 0.0067 seconds.
    while (seconds > 1e-9) {
        const double step = std::min(frameTime, seconds);
        frame(step);
        seconds -= step;
    }
}

void HandClock::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        frame(1.0 / FrameClock::FRAME_RATE);
}

} // namespace testkit
