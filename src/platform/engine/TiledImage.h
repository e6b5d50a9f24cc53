#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/Texture.h"

namespace platform {

// One texture repeated at its own size across the image's box, from the top-left corner; the
// last copies are cut at the box's edges. Tinted by a colour as an Image is (white leaves the
// texture as it is). Takes its texture's size until it gets a size of its own. Trimmed atlas
// regions are repeated without their frames.
class TiledImage : public DisplayObject
{
    Q_OBJECT
public:
    static constexpr QRgb NO_TINT = 0xffffff;

    explicit TiledImage(const Texture& texture);

    const Texture& texture() const { return mTexture; }
    QRgb color() const { return mColor; }
    void setColor(QRgb color);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool hitsOwnArea() const override { return true; }
    void resized() override { update(); }

private:
    Texture mTexture;
    QRgb mColor = NO_TINT;
    // The texture's region as a pixmap of its own, tinted; made at the first paint.
    QPixmap mTile;
};

} // namespace platform
