#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace common {
class ClStepper;
}

namespace platform {
class Button;
class Label;
} // namespace platform

namespace app {

// The foot of the modifier pop-up, 64 high: the price of the portions at the left and, at the
// right, the portions' stepper and the apply button. Where the three do not fit side by side
// (a narrow phone, a long price, many portions), the price takes a row of its own above the
// stepper and the button, and the foot grows by that row: no part ever covers another.
class ModifiersPopupFooter : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 64;
    // The price's distance from the left edge, as the rows' texts have it.
    static constexpr qreal EDGE = 16;
    // Between the parts, and from the apply button to the right edge.
    static constexpr qreal GAP = 8;

    ModifiersPopupFooter();

    platform::Label* priceLabel() const { return mPrice; }
    common::ClStepper* stepper() const { return mStepper; }
    platform::Button* applyButton() const { return mApply; }

protected:
    void draw() override;

private:
    platform::Label* mPrice;
    common::ClStepper* mStepper;
    platform::Button* mApply;
};

} // namespace app
