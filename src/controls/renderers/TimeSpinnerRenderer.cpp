/*
 * Shows one text of a time wheel and switches its look with the enabled state. That state may be
 * set before the label exists, so mEnabled keeps it and initialize() ends by applying it.
 */
#include "controls/renderers/TimeSpinnerRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Restyle.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using common::AnchorLayoutDataBuilder;

void TimeSpinnerRenderer::initialize()
{
    setHeight(AppTheme::HEIGHT_SPINNER_CELL);
    setLayout(std::make_shared<platform::AnchorLayout>());
    mBackground = Assets::getQuad(AppTheme::color(ColorName::gray_light));
    setBackgroundSkin(mBackground);

    mLabel = new platform::Label;
    mLabel->setWordWrap(true);
    mLabel->setLayoutData(AnchorLayoutDataBuilder(NAN, EDGE, NAN, EDGE, NAN, 0).build());
    addChild(mLabel);
    applyEnabled();
}

void TimeSpinnerRenderer::commitData()
{
    if (mLabel)
        mLabel->setText(data().toString());
}

void TimeSpinnerRenderer::setItemEnabled(bool enabled)
{
    mEnabled = enabled;
    applyEnabled();
}

void TimeSpinnerRenderer::applyEnabled()
{
    // Too early to style anything; the state is already stored.
    if (!mLabel)
        return;
    platform::restyle(mLabel, mEnabled ? AppTheme::STYLE_LABEL_REGULAR_CENTER
                                       : AppTheme::STYLE_LABEL_REGULAR_GRAY_CENTER);
    // The grey ground is always the skin and only its alpha changes, so an enabled row has it
    // fully transparent.
    mBackground->setAlpha(mEnabled ? 0 : 1);
}

} // namespace app
