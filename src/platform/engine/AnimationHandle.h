#pragma once

#include <memory>

namespace platform {

class Animatable;

// A weak handle on a tween, delayed call or clip on the frame clock, for cancelling it.
// It never keeps the animation alive; an empty handle does nothing.
class AnimationHandle
{
public:
    AnimationHandle() = default;
    explicit AnimationHandle(std::weak_ptr<Animatable> animatable) : mAnimatable(std::move(animatable)) {}

    bool isActive() const;
    void cancel();

private:
    std::weak_ptr<Animatable> mAnimatable;
};

} // namespace platform
