#pragma once

#include "controls/fragments/ProductBarFragment.h"
#include "models/ProductAddBarItem.h"

#include <optional>

namespace platform {
class Button;
class Image;
class Label;
} // namespace platform

namespace app {

// The add bar of an ordinary product card page: the price, the old price struck through just
// above it, and at the right end minus, the amount in the cart and plus. A product with
// variants or modifiers shows the filled plus alone, whatever the cart holds; a product in the
// cart shows minus, the amount and a quiet plus; one that is not shows the filled plus. Plus
// sends {operation "add", item: the record}, minus {operation "REMOVE", item: the record}.
class ProductRendererAddFragment : public ProductBarFragment
{
    Q_OBJECT
public:
    ProductRendererAddFragment();

    void setData(const ProductAddBarItem& item);
    // Redraws from the record and the cart.
    void commitData();

    platform::Label* priceLabel() const { return mPrice; }
    platform::Label* oldPriceLabel() const { return mOldPrice; }
    platform::Image* strike() const { return mStrike; }
    platform::Button* minusButton() const { return mMinus; }
    platform::Label* amountLabel() const { return mAmount; }
    platform::Button* plusButton() const { return mPlus; }

protected:
    void placeControls() override;

private:
    void sendWithItem(const QString& operation);

    std::optional<ProductAddBarItem> mItem;
    platform::Label* mPrice;
    platform::Label* mOldPrice;
    platform::Image* mStrike;
    platform::Button* mMinus;
    platform::Label* mAmount;
    platform::Button* mPlus;
};

} // namespace app
