#pragma once

#include <QRectF>

namespace platform {
class DisplayObject;
class Image;
} // namespace platform

namespace app {

// The white card of a home section with the theme's card shadow around it, both children of
// the section, behind what it adds later.
class ShadowedCard
{
public:
    explicit ShadowedCard(platform::DisplayObject* section);

    // The card's box in the section; the shadow reaches PX_SHADOW_Z1 past it on every side.
    void place(const QRectF& box);

private:
    platform::Image* mShadow;
    platform::Image* mCard;
};

} // namespace app
