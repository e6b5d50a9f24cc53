/*
 * Renders a painting into pixmaps at a fixed scale and later draws them back. paint() splits the
 * area into bands when a hole is left out, and draw() puts the pieces down pixel for pixel when
 * the device scale matches, or stretches them otherwise.
 */
#include "platform/engine/PixelPicture.h"

#include <QPainter>

#include <cmath>

namespace platform {

PixelPicture PixelPicture::paint(const QRectF& area, qreal scale, const Painting& painting, const QRect& hole)
{
    // Rounded up so no partial pixel is cut off, and at least 1: 10.2 points at scale 1.5 take 16
    // pixels.
    const QRect whole(0, 0, std::max(1, int(std::ceil(area.width() * scale))),
                      std::max(1, int(std::ceil(area.height() * scale))));
    const QRect inside = hole & whole;
    std::vector<QRect> parts;
    if (inside.isEmpty()) {
        parts.push_back(whole);
    } else {
        // The bands above, below, left and right of the hole.
        parts = {QRect(whole.left(), whole.top(), whole.width(), inside.top() - whole.top()),
                 QRect(whole.left(), inside.bottom() + 1, whole.width(), whole.bottom() - inside.bottom()),
                 QRect(whole.left(), inside.top(), inside.left() - whole.left(), inside.height()),
                 QRect(inside.right() + 1, inside.top(), whole.right() - inside.right(), inside.height())};
    }
    PixelPicture picture{{}, area, scale};
    for (const QRect& part : parts) {
        // A hole that touches an edge leaves an empty band there.
        if (part.isEmpty())
            continue;
        QImage canvas(part.size(), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        // The shift is in pixels, so it comes before the scale; the painting runs once per band,
        // each time showing that band's part.
        painter.translate(-part.topLeft());
        painter.scale(scale, scale);
        painting(painter);
        painter.end();
        picture.pieces.push_back({part.topLeft(), QPixmap::fromImage(std::move(canvas))});
    }
    return picture;
}

void PixelPicture::draw(QPainter* painter) const
{
    const QTransform device = painter->deviceTransform();
    const bool aligned = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), scale) &&
                         qFuzzyCompare(device.m22(), scale);
    if (!aligned) {
        for (const Piece& piece : pieces) {
            painter->drawPixmap(
                QRectF(area.topLeft() + QPointF(piece.at) / scale, QSizeF(piece.pixmap.size()) / scale),
                piece.pixmap, QRectF(piece.pixmap.rect()));
        }
        return;
    }
    // The world transform is set so that the device transform becomes a whole-pixel shift.
    const QPointF origin = device.map(area.topLeft());
    // The part of the device transform that lies beyond the world transform; its inverse below
    // cancels it.
    const QTransform toDevice = painter->worldTransform().inverted() * device;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // An origin at device pixel 10.4 lands on 10, so pixels are copied without blending.
    painter->setWorldTransform(QTransform::fromTranslate(std::round(origin.x()), std::round(origin.y())) *
                               toDevice.inverted());
    for (const Piece& piece : pieces)
        painter->drawPixmap(piece.at, piece.pixmap);
    painter->restore();
}

} // namespace platform
