/*
 * Draws a card from two stacked images, the shadow added first so that it lies under the white
 * quad; the images get their sizes only from fit(), which must be called again whenever the
 * section's size changes.
 */
#include "controls/components/CardBackground.h"

#include "platform/engine/Image.h"
#include "theme/Assets.h"

namespace app {

CardBackground::CardBackground() : mShadow(Assets::shadow()), mCard(Assets::getQuad())
{
    addChild(mShadow);
    addChild(mCard);
    setTouchable(false);
}

void CardBackground::fit(qreal width, qreal height)
{
    const qreal reach = Assets::PX_SHADOW_Z1;
    mShadow->setPos(-reach, -reach);
    // Twice the reach, since the shadow starts at -reach and must end at width + reach.
    mShadow->setSize(width + 2 * reach, height + 2 * reach);
    mCard->setSize(width, height);
    setSize(width, height);
}

} // namespace app
