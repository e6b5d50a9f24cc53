/*
 * Fills the add bar from the product and the page's index on every commit.
 */
#include "controls/renderers/ProductRenderer.h"

#include "controls/fragments/ProductRendererAddFragment.h"

namespace app {

// The bar is made first so that the base and mBar share it.
ProductRenderer::ProductRenderer() : ProductRenderer(new ProductRendererAddFragment) {}

ProductRenderer::ProductRenderer(ProductRendererAddFragment* bar) : ProductPageRenderer(bar), mBar(bar) {}

void ProductRenderer::commitBar(const ProductObject& product)
{
    mBar->setData(ProductAddBarItem::of(product, index()));
}

} // namespace app
