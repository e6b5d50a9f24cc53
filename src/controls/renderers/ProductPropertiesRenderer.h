#pragma once

#include "controls/renderers/ProductSectionRenderer.h"

namespace platform {
class LayoutGroup;
}

namespace app {

class ProductPropertyRenderer;

// The properties section of a product card: its items as labelled icons flowing left to right
// and wrapping, 16 apart, from 32 on the left to 16 on the right, 8 from the top and bottom.
// As high as the flow; the item renderers are kept and refilled when another record comes.
class ProductPropertiesRenderer : public ProductSectionRenderer
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;

    ProductPropertiesRenderer();

    const QList<ProductPropertyRenderer*>& items() const { return mItems; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    platform::LayoutGroup* mFlow;
    QList<ProductPropertyRenderer*> mItems;
};

} // namespace app
