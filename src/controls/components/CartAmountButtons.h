#pragma once

#include "controls/renderers/MenuTileGeometry.h"

#include <QString>

#include <functional>

namespace platform {
class Button;
class DisplayObject;
class Label;
} // namespace platform

namespace app {

// Minus, the amount in the cart and plus, as the present tiles and the present page show them:
// at 0 the filled plus alone, above 0 minus, the amount and a quiet plus. Plus reports "add",
// minus "REMOVE". The three are children of the given parent, which places them.
class CartAmountButtons
{
public:
    static constexpr qreal SIZE = MenuTileGeometry::ROW_BUTTON_SIZE;

    CartAmountButtons(platform::DisplayObject* parent, std::function<void(const QString& operation)> report);

    void show(int amount);
    // Right-aligned with plus's right edge at that point, all centred on that height.
    void placeRightOf(qreal right, qreal middle);

    platform::Button* minus() const { return mMinus; }
    platform::Label* amount() const { return mAmount; }
    platform::Button* plus() const { return mPlus; }

private:
    platform::Button* mMinus;
    platform::Label* mAmount;
    platform::Button* mPlus;
};

} // namespace app
