#pragma once

#include "platform/themekit/RippleKind.h"

#include <QRgb>

#include <ostream>

namespace platform {
class Button;
}

namespace testkit {

// What a guest sees of a button at rest: a filled background or none, the colour of its icon,
// the ripple a touch draws.
struct ButtonLook
{
    bool filled = false;
    QRgb iconTint = 0;
    platform::RippleKind ripple = platform::RippleKind::Tab;

    bool operator==(const ButtonLook&) const = default;
};

// The look of the button as it is now, after the queued validations.
ButtonLook lookOf(const platform::Button* button);
// The theme's plus of a stepper: filled with a white icon while it invites a first addition,
// quiet with a primary icon while the thing is in the cart.
ButtonLook filledPlusLook();
ButtonLook quietPlusLook();

void PrintTo(const ButtonLook& look, std::ostream* out);

} // namespace testkit
