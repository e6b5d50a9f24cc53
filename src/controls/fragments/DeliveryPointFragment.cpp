/*
 * Builds the card in initialize and keeps the point apart from the view that shows it. setPoint
 * may come before or after that: mPoint holds the record until mDetails exists, and later calls
 * reach the details at once.
 */
#include "controls/fragments/DeliveryPointFragment.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "controls/components/DeliveryPointDetails.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/Assets.h"

namespace app {

using common::AnchorLayoutDataBuilder;

DeliveryPointFragment::DeliveryPointFragment()
{
    setTouchable(false);
    setHeight(HEIGHT);
}

void DeliveryPointFragment::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    const qreal reach = Assets::PX_SHADOW_Z1;
    platform::Image* shadow = Assets::shadow();
    // Negative insets let the shadow reach beyond the card on all four sides. It is added first,
    // so the card and then the details are drawn over it.
    shadow->setLayoutData(AnchorLayoutDataBuilder(-reach, -reach, -reach, -reach).build());
    addChild(shadow);
    platform::Image* card = Assets::getQuad();
    card->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(card);

    mDetails = new DeliveryPointDetails(DeliveryPointDetails::EmptyLines::Keep);
    mDetails->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(mDetails);
    mDetails->setPoint(mPoint);
}

void DeliveryPointFragment::setPoint(const QJsonObject& point)
{
    mPoint = point;
    if (mDetails)
        mDetails->setPoint(point);
}

} // namespace app
