#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/PixelPicture.h"
#include "platform/engine/Texture.h"

#include <optional>

namespace platform {

// One texture stretched to the image's box, optionally along a scale-9 grid, tinted by a
// colour (white leaves the texture as it is) and faded by its alpha. An image at alpha 0 is
// not drawn and still takes touches. A null texture draws nothing. A texture of one plain
// colour (the quads of solid backgrounds) is drawn as a fill.
class Image : public DisplayObject
{
    Q_OBJECT
public:
    static constexpr QRgb NO_TINT = 0xffffff;

    explicit Image(const Texture& texture = Texture());

    const Texture& texture() const { return mTexture; }
    // The image keeps following its texture's size until it gets a size of its own.
    void setTexture(const Texture& texture);
    // Back to the texture's own size.
    void readjustSize();

    // The rectangle of the texture (points) whose centre stretches; the parts outside keep
    // their size. The edges shrink proportionally when the image is smaller than them.
    const std::optional<QRectF>& scale9Grid() const { return mScale9Grid; }
    void setScale9Grid(const std::optional<QRectF>& grid);
    // A hollow scale-9 image leaves the grid's centre out: a frame round something opaque
    // that covers the centre (a card over its shadow) then costs only its edges to draw.
    bool isScale9Hollow() const { return mScale9Hollow; }
    void setScale9Hollow(bool hollow);

    // Whether the image covers its whole box with opaque colour: a plain, opaque texture at
    // alpha 1 (a solid quad).
    bool isOpaque() const;

    QRgb color() const { return mColor; }
    void setColor(QRgb color);

    void setWidth(qreal width) override;
    void setHeight(qreal height) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool hitsOwnArea() const override { return true; }
    void resized() override;
    void scaleFactorChanged() override;

private:
    void changed();
    bool isUntrimmed() const;
    // The pixmap to draw from and the part of it that is the texture, tinted when needed.
    std::pair<QPixmap, QRectF> sourcePixels() const;
    // Whether the image is drawn from a picture: on a stage (its owner), and no larger than it
    // (a larger image is mostly off screen, and its picture would take memory for pixels never
    // shown).
    bool keepsAPicture(const Stage* owner) const;
    void drawStretched(QPainter& painter) const;
    PixelPicture stretchedPicture(qreal scale) const;
    PixelPicture scale9Picture(qreal scale) const;

    Texture mTexture;
    std::optional<QRectF> mScale9Grid;
    bool mScale9Hollow = false;
    QRgb mColor = NO_TINT;
    bool mFollowsTexture = true;
    // What the image shows, made at the stage's resolution, and the pixels it was made of
    // (a texture's pixels can change in place).
    PixelPicture mPicture;
    qint64 mPicturePixels = 0;
};

} // namespace platform
