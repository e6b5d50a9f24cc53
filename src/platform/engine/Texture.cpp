/*
 * Builds textures as light views onto a shared pixel store: copies and sub-textures hold the same
 * store and differ only in region, size and frame offset. Regions are kept in pixmap pixels, sizes
 * and offsets in points, and the scale converts between them. The store's constructor and
 * destructor keep the live count.
 */
#include "platform/engine/Texture.h"

#include <atomic>

namespace platform {

namespace {
// Textures are made on the UI thread; the count is kept safe for any other.
std::atomic<int> sLivePixels = 0;
} // namespace

Texture::Pixels::Pixels(const QPixmap& pixmap) : pixmap(pixmap)
{
    ++sLivePixels;
}

Texture::Pixels::~Pixels()
{
    --sLivePixels;
}

Texture::Texture(const QPixmap& pixmap, qreal scale)
    : mPixels(pixmap.isNull() ? nullptr : std::make_shared<Pixels>(pixmap)), mScale(scale > 0 ? scale : 1),
      mRegion(QPointF(), pixmap.size()), mSize(pixmap.width() / mScale, pixmap.height() / mScale)
{
}

const QPixmap& Texture::pixmap() const
{
    static const QPixmap none;
    return mPixels ? mPixels->pixmap : none;
}

int Texture::liveCount()
{
    return sLivePixels;
}

void Texture::upload(const QImage& picture)
{
    if (isNull() || picture.isNull())
        return;
    // The store keeps its pixel size because the regions of all copies and parts are rectangles
    // measured in it.
    const QSize pixels = mPixels->pixmap.size();
    mPixels->pixmap = QPixmap::fromImage(
        picture.size() == pixels ? picture
                                 : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Texture Texture::fromImage(const QImage& image, qreal scale)
{
    return Texture(QPixmap::fromImage(image), scale);
}

Texture Texture::subTexture(const QRectF& rect, const QRectF& frame) const
{
    if (isNull())
        return {};
    Texture part(*this);
    const QRectF pixels(rect.x() * mScale, rect.y() * mScale, rect.width() * mScale, rect.height() * mScale);
    // At scale 2, a rect at (10, 0) of 40x40 points is 80x80 pixels at (20, 0). Adding this
    // region's corner makes parts of parts work, and the intersection keeps a part inside its
    // parent.
    part.mRegion = pixels.translated(mRegion.topLeft()).intersected(mRegion);
    if (part.mRegion.isEmpty())
        return {};
    part.mSize = rect.size();
    part.mFrameOffset = QPointF();
    if (frame.isValid()) {
        // A frame x of -2 puts the region 2 points to the right of the frame's left edge.
        part.mFrameOffset = -frame.topLeft();
        part.mSize = frame.size();
    }
    return part;
}

bool Texture::operator==(const Texture& other) const
{
    return pixmap().cacheKey() == other.pixmap().cacheKey() && mRegion == other.mRegion &&
           mScale == other.mScale && mFrameOffset == other.mFrameOffset && mSize == other.mSize;
}

} // namespace platform
