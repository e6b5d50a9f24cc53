#pragma once

#include "controls/renderers/ProductPageRenderer.h"

namespace app {

class ProductRendererComplicatedAddFragment;

// The card page of a product ordered by a call-back request: the sections over a bar with one
// button that asks for a call back and no price. The button sends {operation "add", item:
// the page's ProductObject}.
class ProductComplicatedRenderer : public ProductPageRenderer
{
    Q_OBJECT
public:
    ProductComplicatedRenderer();

    ProductRendererComplicatedAddFragment* callBackBar() const { return mBar; }

protected:
    void commitBar(const ProductObject& product) override;
    void forward(QVariantMap event) override;

private:
    explicit ProductComplicatedRenderer(ProductRendererComplicatedAddFragment* bar);

    ProductRendererComplicatedAddFragment* mBar;
};

} // namespace app
