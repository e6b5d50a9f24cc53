#include "platform/engine/Texture.h"

namespace platform {

Texture::Texture(const QPixmap& pixmap, qreal scale)
    : mPixmap(pixmap), mScale(scale > 0 ? scale : 1), mRegion(QPointF(), pixmap.size()),
      mSize(pixmap.width() / mScale, pixmap.height() / mScale)
{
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
    part.mRegion = pixels.translated(mRegion.topLeft()).intersected(mRegion);
    if (part.mRegion.isEmpty())
        return {};
    part.mSize = rect.size();
    part.mFrameOffset = QPointF();
    if (frame.isValid()) {
        part.mFrameOffset = -frame.topLeft();
        part.mSize = frame.size();
    }
    return part;
}

bool Texture::operator==(const Texture& other) const
{
    return mPixmap.cacheKey() == other.mPixmap.cacheKey() && mRegion == other.mRegion &&
           mScale == other.mScale && mFrameOffset == other.mFrameOffset && mSize == other.mSize;
}

} // namespace platform
