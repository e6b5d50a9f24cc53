/*
 * Shows four nutrition values side by side under the header. LABEL_KEYS, the numbers in
 * commitData() and mColumns are matched by index alone, so a change of order in one has to be made
 * in all three. The constructor builds the labels, commitData() writes them and the layout pass
 * spreads them over the width.
 */
#include "controls/renderers/ProductValuesRenderer.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

namespace {

const std::array<const char*, 4> LABEL_KEYS{"renderer_product_values_energy",
                                            "renderer_product_values_proteins",
                                            "renderer_product_values_fats", "renderer_product_values_carbs"};

} // namespace

ProductValuesRenderer::ProductValuesRenderer()
{
    addHeader(Assets::productValueTexture, QStringLiteral("renderer_product_values_title"));
    for (platform::Label*& column : mColumns) {
        column = new platform::Label;
        column->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY_CENTER);
        column->setWordWrap(true);
        addChild(column);
    }
}

void ProductValuesRenderer::commitData()
{
    const ProductCardSection section = record();
    // The second value, farbs, goes under the proteins label.
    const std::array<double, 4> numbers{section.energy, section.farbs, section.fats, section.carbs};
    for (size_t i = 0; i < mColumns.size(); ++i)
        mColumns[i]->setText(common::LocaleManager::getTranslate(QLatin1String(LABEL_KEYS[i])) + u'\n' +
                             common::Loose::toText(numbers[i]));
}

void ProductValuesRenderer::updateChildrenLayout()
{
    const qreal quarter = width() / 4;
    for (size_t i = 0; i < mColumns.size(); ++i) {
        mColumns[i]->setPos(quarter * qreal(i), HEADER_HEIGHT);
        // Each column is 117 - 38 - 8 = 71 high; at a width of 320 they start at 0, 80, 160 and
        // 240.
        mColumns[i]->setSize(quarter, HEIGHT - HEADER_HEIGHT - EDGE);
    }
    place(HEIGHT);
}

} // namespace app
