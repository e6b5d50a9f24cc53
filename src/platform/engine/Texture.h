#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>

#include <memory>

namespace platform {

// A picture measured in points: pixels (shared by every copy and part of the texture, as one
// texture of the graphics card is), the pixel region of them that the texture shows, and the
// scale (pixels per point). An atlas region at scale 2 that is 80x80 pixels is a 40x40 point
// texture. A trimmed region carries its frame: the region is drawn at an offset inside a
// larger frame, and the frame gives the texture its size. A default-constructed texture is
// null; whoever gets one draws nothing. The pixels are freed with their last texture.
class Texture
{
public:
    Texture() = default;
    explicit Texture(const QPixmap& pixmap, qreal scale = 1);
    static Texture fromImage(const QImage& image, qreal scale = 1);

    bool isNull() const { return !mPixels || mPixels->pixmap.isNull(); }
    qreal scale() const { return mScale; }
    const QPixmap& pixmap() const;
    // The pixels this texture shows, in pixmap pixels.
    const QRectF& region() const { return mRegion; }
    // Where the region sits inside the frame, and the frame's size, in points.
    QPointF frameOffset() const { return mFrameOffset; }
    qreal width() const { return mSize.width(); }
    qreal height() const { return mSize.height(); }
    QSizeF size() const { return mSize; }

    // A part of this texture: rect in points of this texture; frame (points, optional) as the
    // atlas describes trimmed regions: x and y are the region's offset inside the frame, negated.
    Texture subTexture(const QRectF& rect, const QRectF& frame = QRectF()) const;

    // Puts a new picture into these pixels, fitted to their size, so that every copy and part
    // of the texture shows it. Nothing for a null texture.
    void upload(const QImage& picture);

    bool operator==(const Texture& other) const;

    // The pixel stores alive now: what textures hold, whatever their number of copies.
    static int liveCount();

private:
    struct Pixels
    {
        explicit Pixels(const QPixmap& pixmap);
        ~Pixels();
        Pixels(const Pixels&) = delete;
        Pixels& operator=(const Pixels&) = delete;

        QPixmap pixmap;
    };

    std::shared_ptr<Pixels> mPixels;
    qreal mScale = 1;
    QRectF mRegion;
    QPointF mFrameOffset;
    QSizeF mSize;
};

} // namespace platform
