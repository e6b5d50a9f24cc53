/*
 * Draws a texture stretched to the object's box, whole or in nine parts, with an optional tint.
 * Painting takes the cheapest way that fits: a plain fill for a texture of one colour, a direct
 * draw, or a kept picture at the stage's resolution. What alters the look goes through changed(),
 * which makes the kept picture stale, and the next paint that needs one builds it again.
 */
#include "platform/engine/Image.h"

#include "platform/engine/Stage.h"
#include "platform/engine/TintCache.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace platform {

namespace {

// Three spans of one axis: the fixed start, the stretched middle and the fixed end, as
// target lengths and source lengths (pixels).
struct Spans
{
    qreal target[3];
    qreal source[3];
};

// Lengths and grid are in points, the source spans in pixels. A texture of 30 with a grid from 10
// of length 10, at 2 pixels per point, fills a target of 100 as 10, 80, 10 from source spans of 20
// each.
Spans spans(qreal targetLength, qreal textureLength, qreal gridStart, qreal gridLength, qreal pixelsPerPoint)
{
    qreal start = std::max<qreal>(0, gridStart);
    qreal end = std::max<qreal>(0, textureLength - gridStart - gridLength);
    const qreal middle = textureLength - start - end;
    Spans result{{start, 0, end}, {start * pixelsPerPoint, middle * pixelsPerPoint, end * pixelsPerPoint}};
    // The ends don't fit, so both shrink alike and the middle vanishes: ends of 10 and 10 in a
    // target of 10 become 5, 0, 5.
    if (start + end > targetLength) {
        const qreal shrink = start + end > 0 ? targetLength / (start + end) : 0;
        result.target[0] = start * shrink;
        result.target[2] = end * shrink;
    }
    result.target[1] = std::max<qreal>(0, targetLength - result.target[0] - result.target[2]);
    return result;
}

// The nine parts of a scale-9 image in its box: where each goes (points) and where it comes
// from in the pixmap, row by row; the centre is CENTRE.
constexpr int CENTRE = 4;
struct Scale9Part
{
    QRectF target;
    QRectF source;
};

std::array<Scale9Part, 9> scale9Parts(const QSizeF& box, const QRectF& source, const Texture& texture,
                                      const QRectF& grid)
{
    const qreal pixelsPerPoint = texture.scale();
    const Spans columns =
        spans(box.width(), source.width() / pixelsPerPoint, grid.x(), grid.width(), pixelsPerPoint);
    const Spans rows =
        spans(box.height(), source.height() / pixelsPerPoint, grid.y(), grid.height(), pixelsPerPoint);
    std::array<Scale9Part, 9> parts;
    // The source starts at the region's own corner, as the region may lie anywhere in its pixmap.
    qreal targetY = 0, sourceY = source.y();
    for (int row = 0; row < 3; ++row) {
        qreal targetX = 0, sourceX = source.x();
        for (int column = 0; column < 3; ++column) {
            parts[row * 3 + column] = {QRectF(targetX, targetY, columns.target[column], rows.target[row]),
                                       QRectF(sourceX, sourceY, columns.source[column], rows.source[row])};
            targetX += columns.target[column];
            sourceX += columns.source[column];
        }
        targetY += rows.target[row];
        sourceY += rows.source[row];
    }
    return parts;
}

// The whole pixels of a picture at that scale inside the box (points).
QRect innerPixels(const QRectF& box, qreal scale)
{
    const QRectF pixels(box.topLeft() * scale, box.size() * scale);
    // Rounds inwards, so a pixel that the box covers only in part stays out. From 10.25 to 20.75
    // at scale 2 is 20.5 to 41.5, which gives the pixels 21 to 40; QRect counts its last pixel as
    // inside, hence the minus one.
    const QPoint topLeft(int(std::ceil(pixels.left())), int(std::ceil(pixels.top())));
    const QPoint bottomRight(int(std::floor(pixels.right())), int(std::floor(pixels.bottom())));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

} // namespace

Image::Image(const Texture& texture) : mTexture(texture)
{
    // Qt doesn't call paint for an item that has this flag.
    setFlag(ItemHasNoContents, false);
    readjustSize();
}

void Image::setTexture(const Texture& texture)
{
    if (texture == mTexture)
        return;
    mTexture = texture;
    // Once a width or height was set, the box stays as it is and the new texture is stretched into
    // it, until readjustSize.
    if (mFollowsTexture)
        setBox(mTexture.width(), mTexture.height());
    changed();
}

void Image::readjustSize()
{
    mFollowsTexture = true;
    setBox(mTexture.width(), mTexture.height());
}

void Image::setScale9Grid(const std::optional<QRectF>& grid)
{
    mScale9Grid = grid;
    changed();
}

void Image::setScale9Hollow(bool hollow)
{
    if (hollow == mScale9Hollow)
        return;
    mScale9Hollow = hollow;
    changed();
}

void Image::setColor(QRgb color)
{
    // Drops the alpha bits, so colours that differ only in alpha count as the same tint.
    color &= 0xffffff;
    if (color == mColor)
        return;
    mColor = color;
    changed();
}

void Image::changed()
{
    // No stage has the scale 0, so the picture no longer counts as valid at the next paint.
    mPicture.scale = 0;
    update();
}

void Image::resized()
{
    changed();
}

void Image::scaleFactorChanged()
{
    DisplayObject::scaleFactorChanged();
    changed();
}

void Image::setWidth(qreal width)
{
    // This also holds the height: a later texture changes neither side.
    mFollowsTexture = false;
    DisplayObject::setWidth(width);
}

void Image::setHeight(qreal height)
{
    mFollowsTexture = false;
    DisplayObject::setHeight(height);
}

void Image::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mTexture.isNull() || width() <= 0 || height() <= 0)
        return;
    // A trimmed texture is left out, as the fill would also cover the empty margin around its
    // pixels.
    if (const auto solid = TintCache::solidColor(mTexture); solid && isUntrimmed()) {
        const QRgb color = mColor == NO_TINT ? *solid : TintCache::multiply(*solid, mColor);
        painter->fillRect(QRectF(QPointF(), size()), QColor::fromRgba(color));
        return;
    }
    const Stage* owner = stage();
    if (!mScale9Grid && !keepsAPicture(owner)) {
        // Frees the picture, which would otherwise stay in memory unused.
        mPicture = PixelPicture();
        drawStretched(*painter);
        return;
    }
    // Drawn from a picture made at the stage's resolution: a stretched texture is filtered
    // once, not on every frame, and the picture goes one pixel to one pixel.
    const qreal scale = owner ? owner->scaleFactor() : 1;
    // The key changes with the pixmap's content, so a picture is also made anew when the pixels
    // change without a call of setTexture.
    const qint64 pixels = mTexture.pixmap().cacheKey();
    if (!mPicture.isValidFor(scale) || pixels != mPicturePixels) {
        mPicture = mScale9Grid ? scale9Picture(scale) : stretchedPicture(scale);
        mPicturePixels = pixels;
    }
    mPicture.draw(painter);
}

bool Image::keepsAPicture(const Stage* owner) const
{
    // Limits the memory of a kept picture by area, not by side: on a stage of 400 by 600, an image
    // of 2000 by 100 still keeps one. Scale-9 images skip this test.
    return owner && width() * height() <= owner->width() * owner->height();
}

void Image::drawStretched(QPainter& painter) const
{
    const auto [pixmap, source] = sourcePixels();
    const qreal stretchX = width() / mTexture.width();
    const qreal stretchY = height() / mTexture.height();
    const qreal pointsPerPixel = 1 / mTexture.scale();
    // The trimmed margin stretches along with the pixels. A texture 100 wide at scale 1, with 80
    // pixels kept from offset 10, drawn 200 wide, lands at 20 with a width of 160.
    const QRectF target(mTexture.frameOffset().x() * stretchX, mTexture.frameOffset().y() * stretchY,
                        source.width() * pointsPerPixel * stretchX,
                        source.height() * pointsPerPixel * stretchY);
    painter.drawPixmap(target, pixmap, source);
}

PixelPicture Image::stretchedPicture(qreal scale) const
{
    return PixelPicture::paint(QRectF(QPointF(), size()), scale, [this](QPainter& canvas) {
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        drawStretched(canvas);
    });
}

bool Image::isUntrimmed() const
{
    // The region is in pixels and the size in points: 50 by 20 at scale 2 needs a region of 100 by
    // 40.
    return mTexture.frameOffset().isNull() && mTexture.region().size() == mTexture.size() * mTexture.scale();
}

bool Image::isOpaque() const
{
    // Errs towards false: a texture of several colours doesn't count, even if every pixel is
    // opaque.
    const auto solid = TintCache::solidColor(mTexture);
    return solid && qAlpha(*solid) == 255 && isUntrimmed() && alpha() >= 1;
}

std::pair<QPixmap, QRectF> Image::sourcePixels() const
{
    if (mColor == NO_TINT)
        return {mTexture.pixmap(), mTexture.region()};
    // The tinted copy holds the region alone.
    const QRectF region = mTexture.region();
    return {TintCache::tinted(mTexture, mColor),
            QRectF(region.topLeft() - region.toAlignedRect().topLeft(), region.size())};
}

PixelPicture Image::scale9Picture(qreal scale) const
{
    // No structured binding: clang 14 refuses a lambda that captures one.
    const std::pair<QPixmap, QRectF> pixels = sourcePixels();
    const QPixmap& pixmap = pixels.first;
    const auto parts = scale9Parts(size(), pixels.second, mTexture, *mScale9Grid);
    // The hole is worked out in whole pixels of the picture, so its scale must be the one passed
    // to paint below.
    const QRect hole = mScale9Hollow ? innerPixels(parts[CENTRE].target, scale) : QRect();
    auto paintParts = [&](QPainter& canvas) {
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < int(parts.size()); ++i) {
            const auto& [target, part] = parts[i];
            // Parts squeezed to nothing are skipped, and so is the centre of a hollow image.
            if (!target.isEmpty() && !part.isEmpty() && !(i == CENTRE && mScale9Hollow))
                canvas.drawPixmap(target, pixmap, part);
        }
    };
    return PixelPicture::paint(QRectF(QPointF(), size()), scale, paintParts, hole);
}

} // namespace platform
