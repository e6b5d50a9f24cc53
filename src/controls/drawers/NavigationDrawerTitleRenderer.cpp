/*
 * Shows a plain string as a block heading: initialize() builds the coloured strip and its label,
 * and commitData() copies the row's data into it.
 */
#include "controls/drawers/NavigationDrawerTitleRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

platform::StyleProviderSlot& NavigationDrawerTitleRenderer::globalStyleProvider()
{
    // Made on the first call and then shared by all renderers of this type.
    static platform::StyleProviderSlot slot;
    return slot;
}

void NavigationDrawerTitleRenderer::initialize()
{
    setHeight(AppTheme::HEIGHT_BUTTON_QUIET);
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::drawer_bg)));

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_DRAWER_TITLE);
    // Equal side anchors stretch the label between the margins.
    mTitle->setLayoutData(common::AnchorLayoutDataBuilder(NAN, EDGE, NAN, EDGE, NAN, 0).build());
    addChild(mTitle);
}

void NavigationDrawerTitleRenderer::commitData()
{
    // Data may arrive before initialize() has made the label.
    if (mTitle)
        mTitle->setText(data().toString());
}

} // namespace app
