#include "platform/engine/DelayedCall.h"

#include "platform/engine/FrameClock.h"

namespace platform {

AnimationHandle DelayedCall::after(QObject* owner, double seconds, std::function<void()> call)
{
    return FrameClock::instance().add(std::make_shared<DelayedCall>(owner, seconds, std::move(call), 1));
}

AnimationHandle DelayedCall::every(QObject* owner, double interval, std::function<void()> call,
                                   int repeatCount)
{
    return FrameClock::instance().add(
        std::make_shared<DelayedCall>(owner, interval, std::move(call), repeatCount));
}

DelayedCall::DelayedCall(QObject* owner, double seconds, std::function<void()> call, int repeatCount)
    : Animatable(owner), mInterval(std::max(0.0, seconds)), mCall(std::move(call)), mRemaining(repeatCount)
{
    if (!owner)
        cancel();
}

void DelayedCall::advanceTime(double seconds)
{
    mElapsed += seconds;
    while (mElapsed >= mInterval && isActive()) {
        mElapsed -= mInterval;
        if (mRemaining > 0 && --mRemaining == 0)
            finish();
        mCall();
        if (mInterval <= 0)
            break;
    }
}

} // namespace platform
