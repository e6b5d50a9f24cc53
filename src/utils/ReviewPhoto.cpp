#include "utils/ReviewPhoto.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>

namespace app {

namespace {

// Cut to a whole number; the tolerance keeps 959.9999... at the 960 it stands for.
int wholeSide(double side)
{
    return std::max(1, static_cast<int>(std::floor(side + 1e-6)));
}

// The same pixels in a picture of their own: no text keys, no resolution, nothing else of
// the file the picture came from.
QImage pixelsOnly(const QImage& picture)
{
    // Of a common format first, as a palette would not come along.
    const QImage pixels =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return QImage(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format())
        .copy();
}

} // namespace

QSize ReviewPhoto::fittedSize(const QSize& picture)
{
    const bool wide = picture.width() > picture.height();
    const double boundWidth = wide ? LONG_SIDE : SHORT_SIDE;
    const double boundHeight = wide ? SHORT_SIDE : LONG_SIDE;
    double scale = picture.width() > boundWidth ? boundWidth / picture.width() : 1;
    if (picture.height() * scale > boundHeight)
        scale = scale * boundHeight / (picture.height() * scale);
    if (scale >= 1)
        return picture;
    return {wholeSide(picture.width() * scale), wholeSide(picture.height() * scale)};
}

QImage ReviewPhoto::fit(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QSize size = fittedSize(picture.size());
    if (size == picture.size())
        return pixelsOnly(picture);
    return pixelsOnly(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString ReviewPhoto::toBase64Jpeg(const QImage& photo)
{
    if (photo.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JPEG_QUALITY);
    if (!writer.write(pixelsOnly(photo)))
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace app
