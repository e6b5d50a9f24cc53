/*
 * Small helpers for tests: a one-colour texture painted through a QImage, and an empty display
 * object of fixed size that the caller receives as a raw pointer.
 */
#include "Pictures.h"

#include <QImage>

namespace testkit {

platform::Texture solidTexture(const QColor& color, const QSize& pixels, qreal scale)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return platform::Texture::fromImage(image, scale);
}

platform::DisplayObject* box(qreal width, qreal height)
{
    auto* object = new platform::DisplayObject;
    object->setSize(width, height);
    return object;
}

} // namespace testkit
