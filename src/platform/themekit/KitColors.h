#pragma once

#include <QColor>

namespace platform {

// The eleven colours that the theme kit's own styles, text formats and icon tints use.
struct KitColors
{
    QRgb lightUI = 0xffffff;
    QRgb backgroundLight = 0xececec;
    QRgb lightUIDisabled = 0xececec;
    QRgb darkUI = 0x9e9e9e;
    QRgb darkUIDisabled = 0x616161;
    QRgb extraDarkUI = 0x161616;
    QRgb primaryLight = 0xe57373;
    QRgb primary = 0xd32f2f;
    QRgb primaryDark = 0xb71c1c;
    // The kit's main accent.
    QRgb accent = 0xff6f00;
    QRgb accentLight = 0xffca28;
};

} // namespace platform
