#pragma once

#include "controls/renderers/ProductPageRenderer.h"

namespace app {

class ProductRendererAddFragment;

// The ordinary product card page: the sections over the add bar with the price, the amount in
// the cart and the buttons. The bar's plus and minus send {operation, item: the bar record}.
class ProductRenderer : public ProductPageRenderer
{
    Q_OBJECT
public:
    ProductRenderer();

    ProductRendererAddFragment* addBar() const { return mBar; }

protected:
    void commitBar(const ProductObject& product) override;

private:
    explicit ProductRenderer(ProductRendererAddFragment* bar);

    ProductRendererAddFragment* mBar;
};

} // namespace app
