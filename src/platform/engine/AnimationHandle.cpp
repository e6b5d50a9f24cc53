#include "platform/engine/AnimationHandle.h"

#include "platform/engine/Animatable.h"

namespace platform {

bool AnimationHandle::isActive() const
{
    auto animatable = mAnimatable.lock();
    return animatable && animatable->isActive();
}

void AnimationHandle::cancel()
{
    if (auto animatable = mAnimatable.lock())
        animatable->cancel();
}

} // namespace platform
