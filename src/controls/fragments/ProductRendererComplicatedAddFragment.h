#pragma once

#include "controls/fragments/ProductBarFragment.h"

namespace platform {
class Button;
}

namespace app {

// The bar of a call-back request page: one filled button at the right end that asks for a
// call back, labelled "renderer_menu_product_complicated_button". It sends {operation "add"}
// without an item; the page adds its product.
class ProductRendererComplicatedAddFragment : public ProductBarFragment
{
    Q_OBJECT
public:
    ProductRendererComplicatedAddFragment();

    void commitData();

    platform::Button* button() const { return mButton; }

protected:
    void placeControls() override;

private:
    platform::Button* mButton;
};

} // namespace app
