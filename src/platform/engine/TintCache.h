#pragma once

#include "platform/engine/Texture.h"

#include <QColor>

#include <optional>

namespace platform {

// What images draw of their textures, worked out once per texture region: tinted copies
// (per colour; a tint multiplies every pixel by the colour, so white takes the tint and black
// stays black, alpha is kept) and whether the region is one plain colour.
class TintCache
{
public:
    // The texture's region as a pixmap of its own, tinted.
    static QPixmap tinted(const Texture& texture, QRgb color);
    // The region's one colour (unpremultiplied, with alpha) when every pixel has it.
    static std::optional<QRgb> solidColor(const Texture& texture);
    static QRgb multiply(QRgb color, QRgb tint);
    static int size();
    static void clear();
};

} // namespace platform
