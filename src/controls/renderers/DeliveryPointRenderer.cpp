/*
 * Builds the row's children once in initialize, then refills them in commitData for each item. The
 * selection is a skin in the primary colour whose alpha alone changes, so setSelected can fade it
 * without touching the details.
 */
#include "controls/renderers/DeliveryPointRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "controls/components/DeliveryPointDetails.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <QJsonObject>

namespace app {

using common::AnchorLayoutDataBuilder;

void DeliveryPointRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    // The row may have been selected before this skin existed, so it starts at the alpha of the
    // current state, without a fade.
    mSelection = Assets::getQuad(AppTheme::color(ColorName::primary), isSelected() ? SELECTED_ALPHA : 0);
    setBackgroundSkin(mSelection);

    mDetails = new DeliveryPointDetails(DeliveryPointDetails::EmptyLines::Hide);
    mDetails->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(mDetails);

    platform::Image* line = Assets::separator(AppTheme::color(ColorName::gray_middle), 1);
    // No top anchor: the line keeps its own thickness and sticks to the bottom edge.
    line->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    addChild(line);

    new platform::TapRecognizer(this);
}

void DeliveryPointRenderer::commitData()
{
    if (!mDetails)
        return;
    mDetails->setPoint(data().toJsonObject());
    // Read after setPoint, as whether a comment shows depends on the point just set: 96 with one,
    // 72 without.
    setHeight(mDetails->showsComment() ? HEIGHT_WITH_COMMENT : HEIGHT_WITHOUT_COMMENT);
}

void DeliveryPointRenderer::setSelected(bool selected)
{
    // Compared before the base call changes the state; setting the same state again must not start
    // another fade.
    const bool changed = selected != isSelected();
    LayoutGroupListItemRenderer::setSelected(selected);
    if (changed && mSelection)
        platform::Tween::to(mSelection, FADE_SECONDS, {{"alpha", selected ? SELECTED_ALPHA : 0}});
}

} // namespace app
