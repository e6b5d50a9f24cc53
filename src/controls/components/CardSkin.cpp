/*
 * Draws a card that follows its own size: resized() passes each new size on to the shadow and the
 * white body.
 */
#include "controls/components/CardSkin.h"

#include "platform/engine/Image.h"
#include "theme/Assets.h"

namespace app {

CardSkin::CardSkin() : mShadow(Assets::shadow()), mBody(Assets::getQuad())
{
    setTouchable(false);
    addChild(mShadow);
    addChild(mBody);
    // The offset does not depend on the card's size, so it is set once here.
    mShadow->setPos(-Assets::PX_SHADOW_Z1, -Assets::PX_SHADOW_Z1);
}

void CardSkin::resized()
{
    mShadow->setSize(width() + 2 * Assets::PX_SHADOW_Z1, height() + 2 * Assets::PX_SHADOW_Z1);
    mBody->setSize(width(), height());
}

} // namespace app
