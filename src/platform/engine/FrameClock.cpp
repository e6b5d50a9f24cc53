#include "platform/engine/FrameClock.h"

#include "platform/engine/Animatable.h"

#include <algorithm>

namespace platform {

namespace {
// A long stall (debugger, suspended process) must not jump animations to their ends at once;
// the steps of a slow clock are no stall.
constexpr double LONGEST_STEP = 0.25;
} // namespace

FrameClock& FrameClock::instance()
{
    static FrameClock* clock = new FrameClock;
    return *clock;
}

FrameClock::FrameClock()
{
    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(1000 / FRAME_RATE);
    connect(&mTimer, &QTimer::timeout, this, &FrameClock::tick);
}

AnimationHandle FrameClock::add(std::shared_ptr<Animatable> animatable)
{
    if (!animatable || !animatable->isActive())
        return AnimationHandle(animatable);
    mAnimatables.push_back(animatable);
    updateTimer();
    return AnimationHandle(animatable);
}

void FrameClock::cancelOwnedBy(const QObject* owner)
{
    // Every disposed object asks, so what is done leaves now rather than at the next step: a
    // clock that waits (driven by hand, or between ticks) keeps a short list.
    std::erase_if(mAnimatables, [owner](const std::shared_ptr<Animatable>& animatable) {
        if (animatable->owner() == owner)
            animatable->cancel();
        return !animatable->isActive();
    });
    updateTimer();
}

std::vector<std::shared_ptr<Animatable>> FrameClock::active() const
{
    std::vector<std::shared_ptr<Animatable>> result;
    for (const auto& animatable : mAnimatables)
        if (animatable->isActive())
            result.push_back(animatable);
    return result;
}

void FrameClock::advance(double seconds)
{
    const auto step = mAnimatables;
    for (const auto& animatable : step)
        if (animatable->isActive())
            animatable->advanceTime(seconds);
    std::erase_if(mAnimatables,
                  [](const std::shared_ptr<Animatable>& animatable) { return !animatable->isActive(); });
    updateTimer();
}

void FrameClock::setFrameRate(int framesPerSecond)
{
    mFrameRate = framesPerSecond;
    mTimer.setInterval(1000 / mFrameRate);
}

void FrameClock::setPaused(bool paused)
{
    mPaused = paused;
    updateTimer();
}

void FrameClock::setDrivenByHand(bool byHand)
{
    mDrivenByHand = byHand;
    updateTimer();
}

void FrameClock::clear()
{
    for (const auto& animatable : mAnimatables)
        animatable->cancel();
    mAnimatables.clear();
    updateTimer();
}

void FrameClock::tick()
{
    const double longest = std::max(LONGEST_STEP, 2.0 / mFrameRate);
    const double seconds = std::min(mSinceTick.restart() / 1000.0, longest);
    advance(seconds);
}

void FrameClock::updateTimer()
{
    const bool run = !mPaused && !mDrivenByHand && !mAnimatables.empty();
    if (run && !mTimer.isActive()) {
        mSinceTick.start();
        mTimer.start();
    } else if (!run && mTimer.isActive()) {
        mTimer.stop();
    }
}

} // namespace platform
