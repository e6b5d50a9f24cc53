#pragma once

#include "controls/renderers/MenuTile.h"

namespace platform {
class Button;
}

namespace app {

// An ordinary product tile: the price, the old price struck through, and minus, amount and
// plus, filled at every commit from the cart. A complex product shows plus alone: its pieces
// go through a pop-up. Plus reports "add", minus "REMOVE".
class MenuProductTile : public MenuTile
{
    Q_OBJECT
public:
    platform::Label* priceLabel() const { return mPrice; }
    platform::Label* oldPriceLabel() const { return mOldPrice; }
    platform::Button* minusButton() const { return mMinus; }
    platform::Label* amountLabel() const { return mAmount; }
    platform::Button* plusButton() const { return mPlus; }

protected:
    explicit MenuProductTile(bool withDescription);

    void commitData() override;
    bool opensAt(const QPointF& local) const override;
    // Layouts 2 and 4: plus at 34 by 34 in the bottom right corner, 8 from the edges, the
    // amount and minus left of it, all centred on plus.
    void placeButtonsInCorner();
    // The old price's strike follows its label.
    void fitStrike();

private:
    platform::Label* mPrice;
    platform::Label* mOldPrice;
    platform::Image* mStrike;
    platform::Button* mMinus;
    platform::Label* mAmount;
    platform::Button* mPlus;
};

} // namespace app
