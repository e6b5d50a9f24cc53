/*
 * Keeps one item renderer per property in a wrapping flow and takes its height from that flow.
 */
#include "controls/renderers/ProductPropertiesRenderer.h"

#include "common/controls/layouts/FlowLayoutBuilder.h"
#include "controls/renderers/ProductPropertyRenderer.h"
#include "platform/toolkit/LayoutGroup.h"

namespace app {

ProductPropertiesRenderer::ProductPropertiesRenderer() : mFlow(new platform::LayoutGroup)
{
    auto flow = common::FlowLayoutBuilder().setGap(GAP).setPadding(EDGE).build();
    // These come after the general padding and replace it at the left and right; only top and
    // bottom keep EDGE.
    flow->setPaddingLeft(TEXT_LEFT);
    flow->setPaddingRight(GAP);
    mFlow->setLayout(flow);
    addChild(mFlow);
}

void ProductPropertiesRenderer::commitData()
{
    const QList<ProductCardSection::Property> properties = record().items;
    // Only the difference is created or removed: going from three properties to five adds two
    // renderers, and going on to two removes the last three.
    while (mItems.size() < properties.size()) {
        mItems.append(new ProductPropertyRenderer);
        mFlow->addChild(mItems.last());
    }
    while (mItems.size() > properties.size())
        mFlow->removeChild(mItems.takeLast(), true);
    for (qsizetype i = 0; i < properties.size(); ++i)
        mItems[i]->setData(QVariant::fromValue(properties[i]));
}

void ProductPropertiesRenderer::updateChildrenLayout()
{
    // The width decides how the items wrap, so it is set before the flow is measured.
    mFlow->setWidth(width());
    mFlow->validate();
    // A flow that has not measured its items yet has no height to give.
    place(mFlow->height() > 0 ? mFlow->height() : height());
}

} // namespace app
