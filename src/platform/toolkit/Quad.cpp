/*
 * Makes one-coloured rectangles by sizing and tinting a small white image.
 */
#include "platform/toolkit/Quad.h"

namespace platform {

namespace {
const Texture& white()
{
    // Built when the first quad is made, then shared by all of them.
    static const Texture texture = [] {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return Texture::fromImage(image);
    }();
    return texture;
}
} // namespace

Quad::Quad(qreal width, qreal height, QRgb color) : Image(white())
{
    setSize(width, height);
    setColor(color);
}

Quad* Quad::veil()
{
    auto* quad = new Quad(1, 1, 0x000000);
    quad->setAlpha(0);
    return quad;
}

} // namespace platform
