#pragma once

#include "models/ProductObject.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace app {

class ProductBarFragment;
class ProductSectionList;

// One page of a product card pager, as wide as the stage: the product's card sections in a
// list that scrolls down, with a bar fixed to the bottom edge. Its data is the ProductObject;
// its index the product's position in the pager. The sections are built once per product: a
// commit with the same product refreshes only the title record (the favourite state) and the
// bar. Every event of type "customEvent" of the sections or the bar goes on to the pager.
class ProductPageRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    ProductSectionList* sectionList() const { return mSections; }

protected:
    // The sections leave that margin under the last one (the section list's own unless told).
    explicit ProductPageRenderer(ProductBarFragment* bar);
    ProductPageRenderer(ProductBarFragment* bar, qreal sectionsBottomMargin);

    void commitData() override;
    // Fills the bar for the product.
    virtual void commitBar(const ProductObject& product) = 0;
    // Sends an event of the sections or of the bar on the pager.
    virtual void forward(QVariantMap event);

private:
    ProductSectionList* mSections;
};

} // namespace app
