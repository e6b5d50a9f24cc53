/*
 * Holds one anchored label and fills it with the translation of the row's data, taken as a key.
 */
#include "controls/renderers/CartTitleRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"

namespace app {

namespace {
constexpr qreal EDGE = 16;
constexpr qreal ABOVE = 16;
constexpr qreal BELOW = 4;
} // namespace

CartTitleRenderer::CartTitleRenderer() : mTitle(new platform::Label)
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mTitle->setLayoutData(common::AnchorLayoutDataBuilder(ABOVE, EDGE, BELOW, EDGE).build());
    addChild(mTitle);
}

// An empty key is not sent to the translation. Text and visibility are both set on each fill, so a
// row reused after an empty header shows again.
void CartTitleRenderer::commitData()
{
    const QString key = data().toString();
    mTitle->setText(key.isEmpty() ? QString() : common::LocaleManager::getTranslate(key));
    mTitle->setVisible(!key.isEmpty());
}

} // namespace app
