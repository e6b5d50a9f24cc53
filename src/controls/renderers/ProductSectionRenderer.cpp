/*
 * Gives card sections their background and an optional header. A subclass adds its header and
 * children while it is built, then ends each layout with place, giving the height it needs.
 */
#include "controls/renderers/ProductSectionRenderer.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CardBackground.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"

namespace app {

ProductSectionRenderer::ProductSectionRenderer() : mCard(new CardBackground)
{
    // Added before a subclass's children, so the card lies behind them.
    addChild(mCard);
}

void ProductSectionRenderer::addHeader(const platform::Texture& icon, const QString& key)
{
    mHeaderIcon = new platform::Image(icon);
    mHeaderIcon->setColor(AppTheme::color(ColorName::primary));
    addChild(mHeaderIcon);
    mHeaderText = new platform::Label(common::LocaleManager::getTranslate(key));
    mHeaderText->setStyleName(AppTheme::STYLE_LABEL_REGULAR_BOLD);
    addChild(mHeaderText);
}

void ProductSectionRenderer::place(qreal height)
{
    // A section that never called addHeader has neither text nor icon.
    if (mHeaderText) {
        mHeaderText->validate();
        const qreal middle = HEADER_HEIGHT / 2;
        mHeaderText->setPos(TEXT_LEFT, middle - mHeaderText->height() / 2);
        mHeaderIcon->setPos(EDGE, middle - mHeaderIcon->height() / 2);
    }
    // Comes before the fit, which reads the height back from the renderer and not from the
    // parameter.
    saveMeasurements(width(), height);
    mCard->fit(width(), this->height());
}

} // namespace app
