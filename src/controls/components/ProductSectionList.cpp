/*
 * Configures a vertical list completely in its constructor, so that the owner has just the section
 * records to supply. Each record's type then picks the factory that makes its renderer.
 */
#include "controls/components/ProductSectionList.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/renderers/ProductDescriptionRenderer.h"
#include "controls/renderers/ProductPropertiesRenderer.h"
#include "controls/renderers/ProductTitleRenderer.h"
#include "controls/renderers/ProductValuesRenderer.h"
#include "models/ProductCardSection.h"
#include "theme/Assets.h"

namespace app {

ProductSectionList::ProductSectionList(qreal bottomMargin)
{
    // The bottom padding is set after the common one, so that it replaces the 16 at that edge
    // alone.
    auto layout = common::VerticalLayoutBuilder()
                      .setGap(MARGIN)
                      .setPadding(MARGIN)
                      .setPaddingBottom(bottomMargin)
                      .setHorizontalAlign(platform::HorizontalAlign::Justify)
                      .setVariableItemDimensions(true)
                      .build();
    setLayout(layout);
    setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    // Invisible, so that a drag anywhere on the page scrolls it or pages on.
    setBackgroundSkin(Assets::getQuad(0xffffff, 0));
    setSelectable(false);
    // The type returned has to equal one of the ids registered below. A QVariant that holds
    // something else yields a default-constructed ProductCardSection, and its default type is then
    // looked up.
    setFactoryIDFunction([](const QVariant& item, int) { return item.value<ProductCardSection>().type; });
    setItemRendererFactory(ProductCardSection::TITLE, [] { return new ProductTitleRenderer; });
    setItemRendererFactory(ProductCardSection::DESCRIPTION, [] { return new ProductDescriptionRenderer; });
    setItemRendererFactory(ProductCardSection::PROPERTIES, [] { return new ProductPropertiesRenderer; });
    setItemRendererFactory(ProductCardSection::VALUES, [] { return new ProductValuesRenderer; });
}

} // namespace app
