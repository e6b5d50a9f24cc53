/*
 * Turns a present into the record of its add bar each time the page commits its data.
 */
#include "controls/renderers/PresentRenderer.h"

#include "common/utils/To.h"
#include "controls/fragments/PresentRendererAddFragment.h"

namespace app {

// Made here so that the base and mBar share one bar.
PresentRenderer::PresentRenderer() : PresentRenderer(new PresentRendererAddFragment) {}

PresentRenderer::PresentRenderer(PresentRendererAddFragment* bar)
    : ProductPageRenderer(bar, SECTIONS_BOTTOM_MARGIN), mBar(bar)
{
}

void PresentRenderer::commitBar(const ProductObject& present)
{
    ProductAddBarItem item;
    item.id = present.id;
    item.index = index();
    // The price shown comes from lPrice.
    item.price = common::To::price(present.lPrice);
    mBar->setData(item);
}

} // namespace app
