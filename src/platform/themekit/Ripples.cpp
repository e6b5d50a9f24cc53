/*
 * Gives a control one ripple effect, parented to it, and recycles ripple images by texture.
 */
#include "platform/themekit/Ripples.h"

#include "platform/engine/Image.h"
#include "platform/themekit/RippleEffect.h"
#include "platform/toolkit/Control.h"

namespace platform {

Ripples::Ripples() = default;

Ripples::~Ripples()
{
    dispose();
}

void Ripples::attach(Control* control, RippleKind kind)
{
    if (!control)
        return;
    // A second attach only changes the kind, so one touch never starts two ripples here. The
    // search stays with direct children because a nested control can have an effect of its own.
    if (auto* effect = control->findChild<RippleEffect*>(QString(), Qt::FindDirectChildrenOnly))
        effect->setKind(kind);
    else
        new RippleEffect(control, kind, this);
}

Image* Ripples::take(const Texture& texture)
{
    for (auto it = mPool.begin(); it != mPool.end(); ++it) {
        if (*it && (*it)->texture() == texture) {
            Image* image = *it;
            mPool.erase(it);
            return image;
        }
    }
    auto* image = new Image(texture);
    image->setTouchable(false);
    return image;
}

void Ripples::give(Image* image)
{
    if (!image || image->isDisposed())
        return;
    image->removeFromParent();
    mPool.append(image);
}

void Ripples::dispose()
{
    // The pool is emptied before the images are deleted.
    const auto pool = mPool;
    mPool.clear();
    for (const auto& image : pool)
        if (image)
            delete image.data();
}

} // namespace platform
