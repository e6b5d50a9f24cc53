/*
 * Makes a card from an icon and a name anchored under it, and fills both from the item's "id" and
 * "name". The icon's scale depends on both its texture and the card's height, so placeIcon runs
 * after either changes: from commitData for a new texture and from draw for a new size.
 */
#include "controls/renderers/DeliveryRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CardSkin.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/RendererStyleSlots.h"

namespace app {

using common::AnchorLayoutDataBuilder;

// The slot is shared by the whole class, and styleProviderSlot hands the same one to the base.
platform::StyleProviderSlot& DeliveryRenderer::globalStyleProvider()
{
    return RendererStyleSlots::deliveryRenderer();
}

void DeliveryRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(new CardSkin);

    mIcon = new platform::Image(platform::Texture());
    // Centred both ways, then moved up by ICON_RISE to leave room for the name.
    mIcon->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, NAN, 0, -ICON_RISE).build());
    addChild(mIcon);

    mName = new platform::Label;
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE_CENTER);
    mName->setWordWrap(true);
    // The top anchor is measured from the icon and not from the card, so the name follows the
    // icon.
    mName->setLayoutData(
        AnchorLayoutDataBuilder(NAME_GAP, NAME_GAP, NAN, NAME_GAP).topAnchorDisplayObject(mIcon).build());
    addChild(mName);

    new platform::TapRecognizer(this);
}

void DeliveryRenderer::commitData()
{
    // Data can come before initialize has made the children; there is nothing to fill then.
    if (!mIcon)
        return;
    const QJsonObject entry = QJsonValue::fromVariant(data()).toObject();
    mIcon->setTexture(Assets::getDeliveryTexture(common::Loose::toInt(entry.value(QStringLiteral("id")))));
    mName->setText(common::LocaleManager::translateOrKeep(
        common::Loose::textOrEmpty(entry.value(QStringLiteral("name")))));
    placeIcon();
}

void DeliveryRenderer::draw()
{
    // Must come before the base draw, so that the layout works with the icon's new scale.
    if (isInvalid(Invalidation::Size))
        placeIcon();
    LayoutGroupListItemRenderer::draw();
}

// Shrinks a tall picture and never enlarges one: 120 high on a card of 160 gets 80 / 120, about
// 0.67, while on a card of 240 it stays at 1. While the card has no height the scale is 1, and an
// empty texture hides the icon, with no division by its zero height.
void DeliveryRenderer::placeIcon()
{
    const QSizeF size = mIcon->texture().size();
    mIcon->setVisible(!size.isEmpty());
    mIcon->setSize(size.width(), size.height());
    // Never taller than half the card.
    const qreal scale = size.height() > height() / 2 && height() > 0 ? height() / 2 / size.height() : 1;
    mIcon->setScaleX(scale);
    mIcon->setScaleY(scale);
}

} // namespace app
