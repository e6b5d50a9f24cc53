#include "platform/engine/Animatable.h"

#include "platform/engine/EventDispatcher.h"

namespace platform {

Animatable::Animatable(QObject* owner) : mOwner(owner), mHadOwner(owner != nullptr) {}

bool Animatable::isActive() const
{
    if (mDone)
        return false;
    if (!mHadOwner)
        return true;
    if (!mOwner)
        return false;
    auto* dispatcher = dynamic_cast<const EventDispatcher*>(mOwner.data());
    return !dispatcher || !dispatcher->isDisposed();
}

} // namespace platform
