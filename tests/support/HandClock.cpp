#include "HandClock.h"

#include "platform/engine/FrameClock.h"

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

void HandClock::advance(double seconds)
{
    constexpr double frame = 1.0 / FrameClock::FRAME_RATE;
    while (seconds > 1e-9) {
        const double step = std::min(frame, seconds);
        FrameClock::instance().advance(step);
        seconds -= step;
    }
}

void HandClock::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        FrameClock::instance().advance(1.0 / FrameClock::FRAME_RATE);
}

} // namespace testkit
