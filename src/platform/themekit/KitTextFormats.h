#pragma once

#include "platform/toolkit/TextFormat.h"

namespace platform {

// The text formats of the kit's own styles, built by its font step from the font sizes and
// colours of that moment; later changes of the shared font sizes leave them as they are.
struct KitTextFormats
{
    TextFormat lightUI;
    TextFormat lightUIDisabled;
    TextFormat darkUI;
    TextFormat darkUIDisabled;
    TextFormat smallDarkUI;
    TextFormat largeDarkUI;
    TextFormat extraLargeDarkUI;
    TextFormat primary;
    // Labels of primary controls while disabled.
    TextFormat disabledPrimary;
    TextFormat accent;
    TextFormat header;
};

} // namespace platform
