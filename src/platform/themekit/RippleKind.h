#pragma once

namespace platform {

// The touch ripples of the theme kit, by what they are drawn on.
enum class RippleKind
{
    // Base ripple inside the button less 2 at the sides, 1 at the top and 3 at the bottom,
    // with a shadow that grows while the button is held.
    Button,
    // The same, inside a circle.
    ActionButton,
    // Light ripple 1.5 times the control's width, inside a circle centred in the control.
    HeaderIcon,
    // Base ripple over the whole control.
    ListItem,
    // Toggle-on ripple inside the control less 1 at the sides, 1.5 at the top, 0.5 at the bottom.
    PrimaryQuiet,
    // Light ripple inside the tab less 2 at its top.
    Tab,
    // Around the icon of a check, toggle-on when selected and toggle-off when not.
    Toggle
};

} // namespace platform
