#pragma once

#include "platform/engine/DisplayObject.h"

namespace platform {
class Image;
}

namespace app {

// The look of a card: white, with the card shadow reaching Assets::PX_SHADOW_Z1 past every
// edge. A background skin, sized by the control it lies behind.
class CardSkin : public platform::DisplayObject
{
    Q_OBJECT
public:
    CardSkin();

protected:
    void resized() override;

private:
    platform::Image* mShadow;
    platform::Image* mBody;
};

} // namespace app
