#pragma once

#include "platform/engine/DisplayObject.h"

namespace platform {
class Image;
}

namespace app {

// A white card on the common card shadow, which reaches PX_SHADOW_Z1 beyond each edge. Put
// behind a section's children; fit() follows the section's size.
class CardBackground : public platform::DisplayObject
{
    Q_OBJECT
public:
    CardBackground();

    void fit(qreal width, qreal height);

private:
    platform::Image* mShadow;
    platform::Image* mCard;
};

} // namespace app
