#pragma once

#include "platform/engine/Texture.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace platform {
class Image;
}

namespace common {

// Fits or crops pictures to a box. The cover functions for full-screen backgrounds first
// limit the box to MAX_SIDE pixels per side, keeping its ratio up to whole pixels.
class ImageScaler
{
public:
    // Cover: fill the box and crop what overflows.
    inline static const QString ZOOM = QStringLiteral("noBorder");
    // Fit inside the box (centre flag set) or fill it (flag unset), keeping the picture's ratio.
    inline static const QString SCALE = QStringLiteral("showAll");
    static constexpr int MAX_SIDE = 2048;

    ImageScaler() = delete;

    // The source's centre with the ratio of the box (width x factor) by (height x factor),
    // drawn to the box's size on opaque white; the source itself when it has that size.
    static QImage zoomBitmapData(const QImage& source, qreal width, qreal height, qreal factor);

    // A new image (the caller owns it) of width x height points showing getTextureFromTexture
    // of the box (width x scale) by (height x scale).
    static platform::Image* getImageFromTexture(const platform::Texture& texture, qreal width, qreal height,
                                                qreal scale);

    // The centre of the texture with the box's ratio, sharing its pixels.
    static platform::Texture getTextureFromTexture(const platform::Texture& texture, qreal width,
                                                   qreal height);

    // A new transparent picture of the rectangle's size holding the rectangle's pixels.
    static QImage bitmapDataCrop(const QImage& source, const QRect& rectangle);

    // The picture scaled by the mode's rule; null for another mode or a zero factor.
    static QImage scaleBitmap(const QImage& picture, const QString& mode, qreal width, qreal height,
                              bool centre);

    // A texture of scaleBitmap's result; null when that is null.
    static platform::Texture getTextureFromBitmap(const QImage& picture, const QString& mode, qreal width = 0,
                                                  qreal height = 0, bool centre = false);
};

} // namespace common
