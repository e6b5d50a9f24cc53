/*
 * Fills the item's box with a tile pixmap that is made at the first paint and kept for later ones.
 * A change of colour drops the tile, and the next paint makes it again.
 */
#include "platform/engine/TiledImage.h"

#include "platform/engine/TintCache.h"

#include <QPainter>

namespace platform {

TiledImage::TiledImage(const Texture& texture) : mTexture(texture)
{
    // The graphics scene does not call paint() on an item while this flag is set.
    setFlag(ItemHasNoContents, false);
    setBox(mTexture.width(), mTexture.height());
}

void TiledImage::setColor(QRgb color)
{
    // Without the alpha byte, opaque white equals NO_TINT and needs no tinted copy.
    color &= 0xffffff;
    if (color == mColor)
        return;
    mColor = color;
    mTile = QPixmap();
    update();
}

void TiledImage::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mTexture.isNull() || width() <= 0 || height() <= 0)
        return;
    if (mTile.isNull())
        mTile = mColor == NO_TINT ? mTexture.pixmap().copy(mTexture.region().toAlignedRect())
                                  : TintCache::tinted(mTexture, mColor);
    // In the texture's pixels, so that a copy goes pixel to pixel at the texture's scale.
    const qreal pixelsPerPoint = mTexture.scale();
    painter->save();
    // At scale 2 a box 100 points wide is filled as 200 pixels under a painter scaled by 0.5.
    painter->scale(1 / pixelsPerPoint, 1 / pixelsPerPoint);
    painter->drawTiledPixmap(QRectF(0, 0, width() * pixelsPerPoint, height() * pixelsPerPoint), mTile);
    painter->restore();
}

} // namespace platform
