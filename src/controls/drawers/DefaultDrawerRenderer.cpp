/*
 * Builds the row once, a coloured quad behind a single wrapping label, and refills both from each
 * entry it is handed. The mark of the current choice is kept only in the quad's alpha: commitData
 * writes it and isMarked reads it back, so there is no separate flag to keep in step.
 */
#include "controls/drawers/DefaultDrawerRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "theme/RendererStyleSlots.h"

namespace app {

using common::AnchorLayoutDataBuilder;

platform::StyleProviderSlot& DefaultDrawerRenderer::globalStyleProvider()
{
    return RendererStyleSlots::defaultDrawerRenderer();
}

bool DefaultDrawerRenderer::isMarked() const
{
    return mBackground && mBackground->alpha() > 0;
}

void DefaultDrawerRenderer::initialize()
{
    setMinHeight(AppTheme::HEIGHT_BUTTON_QUIET);
    setLayout(std::make_shared<platform::AnchorLayout>());
    mBackground = Assets::getQuad(AppTheme::color(ColorName::primary), 0);
    setBackgroundSkin(mBackground);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_DRAWER_TEXT);
    mTitle->setWordWrap(true);
    mTitle->setLayoutData(AnchorLayoutDataBuilder(NAN, EDGE, NAN, EDGE, NAN, 0).build());
    addChild(mTitle);

    new platform::TapRecognizer(this);
}

void DefaultDrawerRenderer::commitData()
{
    // Data can arrive before initialize has made the label; with no valid entry the row keeps what
    // it last showed.
    if (!mTitle || !data().isValid())
        return;
    const QVariantMap entry = data().toMap();
    // The presence of the key decides, whatever its value.
    const bool street = entry.contains(QStringLiteral("cityId"));
    const bool selected = !street && entry.value(QStringLiteral("isSelected")).toBool();
    // The alpha is written in both cases, since a row that showed the current choice may be given
    // another entry.
    mBackground->setAlpha(selected ? SELECTED_ALPHA : 0);
    mTitle->setText(common::LocaleManager::translateOrKeep(entry.value(QStringLiteral("name")).toString()));
}

} // namespace app
