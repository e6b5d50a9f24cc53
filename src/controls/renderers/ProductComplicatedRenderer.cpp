/*
 * Fills a page whose bar needs nothing from the product, and adds the product to the bar's request
 * on its way to the pager.
 */
#include "controls/renderers/ProductComplicatedRenderer.h"

#include "controls/fragments/ProductRendererComplicatedAddFragment.h"
#include "values/Operations.h"

namespace app {

ProductComplicatedRenderer::ProductComplicatedRenderer()
    : ProductComplicatedRenderer(new ProductRendererComplicatedAddFragment)
{
}

ProductComplicatedRenderer::ProductComplicatedRenderer(ProductRendererComplicatedAddFragment* bar)
    : ProductPageRenderer(bar), mBar(bar)
{
}

void ProductComplicatedRenderer::commitBar(const ProductObject&)
{
    mBar->commitData();
}

void ProductComplicatedRenderer::forward(QVariantMap event)
{
    // The event is a copy, so only what goes on to the pager gains the item; other operations pass
    // unchanged.
    if (event.value(QStringLiteral("operation")) == Operations::ADD)
        event.insert(QStringLiteral("item"), data());
    ProductPageRenderer::forward(event);
}

} // namespace app
