#include "platform/engine/PixelPicture.h"

#include <QPainter>

#include <cmath>

namespace platform {

QImage PixelPicture::canvas(const QRectF& area, qreal scale)
{
    const QSize pixels(std::max(1, int(std::ceil(area.width() * scale))),
                       std::max(1, int(std::ceil(area.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void PixelPicture::draw(QPainter* painter) const
{
    const QTransform device = painter->deviceTransform();
    const bool aligned = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), scale) &&
                         qFuzzyCompare(device.m22(), scale);
    if (!aligned) {
        painter->drawPixmap(QRectF(area.topLeft(), QSizeF(pixmap.size()) / scale), pixmap,
                            QRectF(pixmap.rect()));
        return;
    }
    // The world transform is set so that the device transform becomes a whole-pixel shift.
    const QPointF origin = device.map(area.topLeft());
    const QTransform toDevice = painter->worldTransform().inverted() * device;
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(std::round(origin.x()), std::round(origin.y())) *
                               toDevice.inverted());
    if (hole.isEmpty()) {
        painter->drawPixmap(QPointF(0, 0), pixmap);
    } else {
        // The bands above, below, left and right of the hole.
        const QRect whole = pixmap.rect();
        const QRect bands[] = {
            QRect(whole.left(), whole.top(), whole.width(), hole.top() - whole.top()),
            QRect(whole.left(), hole.bottom() + 1, whole.width(), whole.bottom() - hole.bottom()),
            QRect(whole.left(), hole.top(), hole.left() - whole.left(), hole.height()),
            QRect(hole.right() + 1, hole.top(), whole.right() - hole.right(), hole.height()),
        };
        for (const QRect& band : bands) {
            if (!band.isEmpty())
                painter->drawPixmap(band.topLeft(), pixmap, band);
        }
    }
    painter->restore();
}

} // namespace platform
