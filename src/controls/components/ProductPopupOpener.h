#pragma once

#include "controls/components/ProductPopups.h"

namespace app {

// Opens the product pop-ups through the registered pop-up makers (PopupFactories):
// "complicatedProductPopup" with the product, "multiplePopup" with the product id and
// "modifiersPopup" with {productId, amount}.
class ProductPopupOpener : public ProductPopups
{
public:
    void openCallBack(const ProductObject& product) override;
    void openVariants(const QString& productId) override;
    platform::DisplayObject* openModifiers(const QString& productId, int amount) override;
};

} // namespace app
