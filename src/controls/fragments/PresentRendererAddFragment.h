#pragma once

#include "controls/components/CartAmountButtons.h"
#include "controls/fragments/ProductBarFragment.h"
#include "models/ProductAddBarItem.h"

#include <optional>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The bar of a present page: the points icon and price at the left, and at the right minus,
// the count of the present's own cart line and plus, which send {operation "add" or "REMOVE",
// item: the record}.
class PresentRendererAddFragment : public ProductBarFragment
{
    Q_OBJECT
public:
    static constexpr qreal ICON_SIDE = 20;
    static constexpr qreal PRICE_LEFT = 32;
    // The shadow falls up and to the right, nearly sharp; the background reaches past the bar.
    static constexpr qreal SHADOW_ANGLE = -0.785;
    static constexpr qreal SHADOW_BLUR = 0.5;
    static constexpr qreal BACKGROUND_REACH = 3;

    PresentRendererAddFragment();

    // The record's price is the points price text.
    void setData(const ProductAddBarItem& item);
    void commitData();

    platform::Label* priceLabel() const { return mPrice; }
    const CartAmountButtons& buttons() const { return mButtons; }

protected:
    void placeControls() override;

private:
    std::optional<ProductAddBarItem> mItem;
    platform::Image* mIcon;
    platform::Label* mPrice;
    CartAmountButtons mButtons;
};

} // namespace app
