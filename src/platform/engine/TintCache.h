#pragma once

#include "platform/engine/Texture.h"

#include <QColor>

namespace platform {

// Tinted copies of texture regions, made once per texture region and colour. A tint multiplies
// every pixel by the colour, so white takes the tint and black stays black; alpha is kept.
class TintCache
{
public:
    // The texture's region as a pixmap of its own, tinted.
    static QPixmap tinted(const Texture& texture, QRgb color);
    static int size();
    static void clear();
};

} // namespace platform
