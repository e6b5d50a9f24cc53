/*
 * Draws the card as two pictures in the section, the shadow added first so that the card covers
 * its middle.
 */
#include "controls/components/ShadowedCard.h"

#include "platform/engine/Image.h"
#include "theme/Assets.h"

namespace app {

ShadowedCard::ShadowedCard(platform::DisplayObject* section)
    : mShadow(Assets::shadow()), mCard(Assets::getQuad())
{
    section->addChild(mShadow);
    section->addChild(mCard);
}

void ShadowedCard::place(const QRectF& box)
{
    const qreal reach = Assets::PX_SHADOW_Z1;
    mShadow->setPos(box.x() - reach, box.y() - reach);
    // Twice the reach, because the shadow starts one reach before the box and ends one past it.
    mShadow->setSize(box.width() + 2 * reach, box.height() + 2 * reach);
    mCard->setPos(box.topLeft());
    mCard->setSize(box.width(), box.height());
}

} // namespace app
