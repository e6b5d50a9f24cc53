#pragma once

#include "platform/engine/Animatable.h"
#include "platform/engine/AnimationHandle.h"

#include <functional>

namespace platform {

// A call made after a time on the frame clock, once or repeatedly. The owner is required: the
// call never runs once the owner is disposed or gone.
class DelayedCall : public Animatable
{
public:
    static AnimationHandle after(QObject* owner, double seconds, std::function<void()> call);
    // Every interval, repeatCount times, or until cancelled when repeatCount is 0.
    static AnimationHandle every(QObject* owner, double interval, std::function<void()> call,
                                 int repeatCount = 0);

    DelayedCall(QObject* owner, double seconds, std::function<void()> call, int repeatCount);

protected:
    void advanceTime(double seconds) override;

private:
    double mInterval;
    double mElapsed = 0;
    std::function<void()> mCall;
    int mRemaining;
};

} // namespace platform
