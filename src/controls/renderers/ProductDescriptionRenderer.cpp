/*
 * Fills and lays out a card section whose weight and description can each be missing. commitData
 * decides which of them show, and updateChildrenLayout then places them and reports the height
 * through place, which also fits the card behind.
 */
#include "controls/renderers/ProductDescriptionRenderer.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Patterns.h"

#include <cmath>

namespace app {

namespace {
constexpr qreal DESCRIPTION_BOTTOM = 16;
constexpr qreal WEIGHT_ICON_GAP = 4;
} // namespace

ProductDescriptionRenderer::ProductDescriptionRenderer()
    : mWeightIcon(new platform::Image(Assets::productWeightTexture)), mWeight(new platform::Label),
      mDescription(new platform::Label)
{
    addHeader(Assets::productDescriptionTexture, QStringLiteral("renderer_product_description_title"));
    addChild(mWeightIcon);
    mWeight->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    addChild(mWeight);
    mDescription->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mDescription->setWordWrap(true);
    // The padding is part of the label's height, so the section's height includes the space under
    // the text without adding it again.
    mDescription->setPaddingBottom(DESCRIPTION_BOTTOM);
    addChild(mDescription);
}

void ProductDescriptionRenderer::commitData()
{
    const ProductCardSection section = record();
    // Both conditions must hold: the account setting and a weight above 0.
    const bool weight = Place::isEnabledFoodWeight() && section.weight > 0;
    mWeight->setVisible(weight);
    mWeightIcon->setVisible(weight);
    // The number replaces the placeholder in the translated text with its fraction cut off, not
    // rounded: 250.9 shows as 250.
    mWeight->setText(weight ? Patterns::replaceFirst(
                                  common::LocaleManager::getTranslate("renderer_product_description_weight"),
                                  Patterns::WEIGHT, QString::number(std::trunc(section.weight), 'f', 0))
                            : QString());
    mDescription->setVisible(!section.description.isEmpty());
    mDescription->setText(section.description);
}

void ProductDescriptionRenderer::updateChildrenLayout()
{
    const qreal w = width();
    // The weight is aligned by its right edge, so its width has to be measured first. With a width
    // of 360, EDGE 8 and a label 40 wide it starts at 312, and the icon ends 4 before it, at 308.
    mWeight->validate();
    const qreal middle = HEADER_HEIGHT / 2;
    mWeight->setPos(w - EDGE - mWeight->width(), middle - mWeight->height() / 2);
    mWeightIcon->setPos(mWeight->x() - WEIGHT_ICON_GAP - mWeightIcon->width(),
                        middle - mWeightIcon->height() / 2);
    // Without a description the section is the header alone.
    if (!mDescription->isVisible()) {
        place(HEADER_HEIGHT);
        return;
    }
    mDescription->setPos(TEXT_LEFT, HEADER_HEIGHT);
    // The width comes before the measuring, because it decides where the lines wrap and so how
    // high the text is.
    mDescription->setWidth(w - TEXT_LEFT - EDGE);
    mDescription->resetHeight();
    mDescription->validate();
    place(HEADER_HEIGHT + mDescription->height());
}

} // namespace app
