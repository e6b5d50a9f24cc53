#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace app {

// The photo of an order review: fitted into 1280 by 720 (wider than high) or 720 by 1280
// (otherwise) and sent as the standard Base64 of a JPEG at quality 80. The JPEG is encoded
// from the pixels alone, so nothing of the original file's metadata (its location among
// them) leaves the device.
class ReviewPhoto
{
public:
    static constexpr int LONG_SIDE = 1280;
    static constexpr int SHORT_SIDE = 720;
    static constexpr int JPEG_QUALITY = 80;

    ReviewPhoto() = delete;

    // The size the picture is sent at; never larger than it, each side at least 1.
    static QSize fittedSize(const QSize& picture);
    // The picture at its fitted size, drawn smoothly and keeping its transparency; null for a
    // null picture.
    static QImage fit(const QImage& picture);
    // Null when the picture cannot be encoded.
    static QString toBase64Jpeg(const QImage& photo);
};

} // namespace app
