/*
 * Fits pictures into boxes, either by painting new pixels or by choosing a region of a texture.
 * zoomBitmapData and the ZOOM mode of scaleBitmap fill the box and cut off what overhangs evenly
 * on both sides; getTextureFromTexture does the same without touching pixels. Sizes that go
 * through limitedBox are bounded by MAX_SIDE, while scaleBitmap works with the size it is given.
 */
#include "common/utils/ImageScaler.h"

#include "platform/engine/Image.h"

#include <QPainter>

#include <cmath>

namespace common {

namespace {

// The box limited to MAX_SIDE per side; the other side follows in whole pixels.
QSizeF limitedBox(qreal width, qreal height)
{
    const qreal side = ImageScaler::MAX_SIDE;
    if (width > side) {
        height = std::trunc(height * (side / width));
        width = side;
    }
    // Tests the height already reduced above, so both sides end within the limit. A box twice
    // MAX_SIDE wide and MAX_SIDE high leaves with half that height.
    if (height > side) {
        width = std::trunc(width * (side / height));
        height = side;
    }
    return {width, height};
}

QImage blank(int width, int height, bool transparent, QColor fill)
{
    QImage block(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill is needed even where a picture is painted
    // over it.
    block.fill(fill);
    return block;
}

} // namespace

QImage ImageScaler::zoomBitmapData(const QImage& source, qreal width, qreal height, qreal factor)
{
    const QSizeF box = limitedBox(width * factor, height * factor);
    const qreal boxWidth = box.width();
    const qreal boxHeight = box.height();
    const qreal ratio = boxWidth / boxHeight;
    const int w = source.width();
    const int h = source.height();
    int cx = 0;
    int cy = 0;
    // Cuts the side that is too long for the box. A 400x200 source for a 100x100 box has ratio 2
    // against 1, so cx is (400 - 100 * 200 / 100) * 0.5 = 100 and the middle 200x200 remains.
    if (qreal(w) / h > ratio)
        cx = int((w - boxWidth * h / boxHeight) * 0.5);
    else if (qreal(w) / h < ratio)
        cy = int((h - boxHeight * w / boxWidth) * 0.5);
    const QImage cropped =
        cx != 0 || cy != 0 ? bitmapDataCrop(source, QRect(cx, cy, w - 2 * cx, h - 2 * cy)) : source;

    const QSize size{int(boxWidth), int(boxHeight)};
    // When the size already fits, smoothing is skipped; without a crop this returns the source
    // itself.
    if (cropped.size() == size)
        return cropped;
    QImage block = blank(size.width(), size.height(), source.hasAlphaChannel(), Qt::white);
    const qreal scale = qMin(boxWidth / cropped.width(), boxHeight / cropped.height());
    QPainter painter(&block);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, cropped);
    return block;
}

platform::Image* ImageScaler::getImageFromTexture(const platform::Texture& texture, qreal width, qreal height,
                                                  qreal scale)
{
    // The scale only enlarges the size used to pick the region; the image is still shown at width
    // by height. No pointer to it is kept here.
    auto* image = new platform::Image(getTextureFromTexture(texture, width * scale, height * scale));
    image->setSize(width, height);
    return image;
}

platform::Texture ImageScaler::getTextureFromTexture(const platform::Texture& texture, qreal width,
                                                     qreal height)
{
    const QSizeF box = limitedBox(width, height);
    const qreal w = texture.width();
    const qreal h = texture.height();
    // The larger factor covers the box. For a 400x200 texture and a 100x100 box f is 0.5, mx is
    // (200 - 100) / 2 / 0.5 = 100 and my is 0, so the region is the middle 200x200 in texture
    // units.
    const qreal f = qMax(box.width() / w, box.height() / h);
    const qreal mx = (w * f - box.width()) / 2 / f;
    const qreal my = (h * f - box.height()) / 2 / f;
    return texture.subTexture(QRectF(mx, my, w - 2 * mx, h - 2 * my));
}

QImage ImageScaler::bitmapDataCrop(const QImage& source, const QRect& rectangle)
{
    QImage block = blank(rectangle.width(), rectangle.height(), true, Qt::transparent);
    QPainter painter(&block);
    // Copies the pixels with their alpha instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), source, rectangle);
    return block;
}

QImage ImageScaler::scaleBitmap(const QImage& picture, const QString& mode, qreal width, qreal height,
                                bool centre)
{
    if (picture.isNull() || (mode != ZOOM && mode != SCALE))
        return {};
    const qreal sx = width / picture.width();
    const qreal sy = height / picture.height();
    // ZOOM covers the box, and so does SCALE without centre; SCALE with centre fits inside. A
    // 400x200 picture for 100x100 becomes 200x100 when covering and 100x50 when fitting.
    const qreal f = mode == ZOOM || !centre ? qMax(sx, sy) : qMin(sx, sy);
    const int scaledWidth = int(picture.width() * f);
    const int scaledHeight = int(picture.height() * f);
    if (scaledWidth <= 0 || scaledHeight <= 0)
        return {};
    QImage scaled = blank(scaledWidth, scaledHeight, true, Qt::transparent);
    {
        // The inner scope ends this painter before the picture is returned or drawn from.
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(f, f);
        painter.drawImage(0, 0, picture);
    }
    if (mode == SCALE)
        return scaled;

    // Width 0 takes the width from the height: sx is 0, so sy sets the factor, and a 400x200
    // picture at height 100 gets width 200 with nothing cut off.
    if (width == 0)
        width = height * scaledWidth / scaledHeight;
    // Half the overhang on each side, 50 for a 200 wide picture in a 100 wide box. Truncation can
    // leave the scaled side slightly shorter than asked, and abs keeps the offset from going
    // negative then.
    const qreal dx = std::abs(width - scaledWidth) / 2;
    const qreal dy = std::abs(height - scaledHeight) / 2;
    QImage block = blank(int(width), int(height), true, Qt::white);
    QPainter painter(&block);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), scaled, QRectF(dx, dy, int(width), int(height)));
    return block;
}

platform::Texture ImageScaler::getTextureFromBitmap(const QImage& picture, const QString& mode, qreal width,
                                                    qreal height, bool centre)
{
    const QImage scaled = scaleBitmap(picture, mode, width, height, centre);
    // An unknown mode, a null picture or a size that shrinks to nothing ends as a default texture.
    return scaled.isNull() ? platform::Texture() : platform::Texture::fromImage(scaled);
}

} // namespace common
