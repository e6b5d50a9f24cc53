/*
 * Works out tinted copies and plain-colour answers for texture regions and keeps both in static
 * tables. A look-up builds a key from the pixmap's cache key, the aligned pixel region and a
 * colour, and does the pixel work only when that key is absent. A texture whose pixels are
 * replaced gets a new cache key and so new entries, while the old ones stay until clear().
 */
#include "platform/engine/TintCache.h"

#include <QHash>

namespace platform {

namespace {

struct TintKey
{
    qint64 pixmap;
    QRect region;
    QRgb color;
    bool operator==(const TintKey&) const = default;
};

size_t qHash(const TintKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.pixmap, key.region.x(), key.region.y(), key.region.width(),
                      key.region.height(), key.color);
}

QHash<TintKey, QPixmap>& cache()
{
    static QHash<TintKey, QPixmap> pixmaps;
    return pixmaps;
}

// An empty optional is stored as well, so that a region found to have several colours is not
// scanned again.
QHash<TintKey, std::optional<QRgb>>& solids()
{
    static QHash<TintKey, std::optional<QRgb>> colors;
    return colors;
}

// Gives the pixel loops one known layout of 32 bits per pixel, whatever format the pixmap keeps.
QImage regionImage(const QPixmap& source, const QRect& region)
{
    return source.copy(region).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap tint(const QPixmap& source, const QRect& region, QRgb color)
{
    QImage image = regionImage(source, region);
    // The pixels are premultiplied, and a tint only lowers their channels, so none can rise above
    // the unchanged alpha and the result stays valid in this format.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = TintCache::multiply(line[x], color);
    }
    return QPixmap::fromImage(std::move(image));
}

// Read in place where the pixmap keeps one of the formats a pixmap takes: a copy of a
// full-screen picture costs far more than the look, which mostly ends within a few pixels.
std::optional<QRgb> findSolid(const QPixmap& source, const QRect& region)
{
    const QImage shared = source.toImage();
    // A region that reaches outside the picture is not read in place, because the scan below would
    // run past the picture's lines.
    const bool inPlace =
        shared.rect().contains(region) &&
        (shared.format() == QImage::Format_RGB32 || shared.format() == QImage::Format_ARGB32_Premultiplied);
    const QImage image = inPlace ? shared : regionImage(source, region);
    const QRect area = inPlace ? region : image.rect();
    if (image.isNull() || area.isEmpty())
        return std::nullopt;
    // The alpha byte of an opaque format is not part of the pixel.
    const QRgb opaque = image.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(area.top()))[area.left()] | opaque;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if ((line[x] | opaque) != first)
                return std::nullopt;
    }
    // Half-transparent red is held premultiplied as 0x80800000 and returned as 0x80ff0000.
    return qUnpremultiply(first);
}

} // namespace

QPixmap TintCache::tinted(const Texture& texture, QRgb color)
{
    if (texture.isNull())
        return {};
    const QRect region = texture.region().toAlignedRect();
    // The tint's alpha has no effect in multiply(), so it is forced to one value here: 0x00ff0000
    // and 0xffff0000 share an entry.
    const TintKey key{texture.pixmap().cacheKey(), region, color | 0xff000000u};
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return *it;
    return cache().insert(key, tint(texture.pixmap(), region, color)).value();
}

std::optional<QRgb> TintCache::solidColor(const Texture& texture)
{
    if (texture.isNull())
        return std::nullopt;
    const QRect region = texture.region().toAlignedRect();
    const TintKey key{texture.pixmap().cacheKey(), region, 0};
    auto it = solids().constFind(key);
    if (it != solids().constEnd())
        return *it;
    return solids().insert(key, findSolid(texture.pixmap(), region)).value();
}

QRgb TintCache::multiply(QRgb color, QRgb tint)
{
    // Integer division rounds down: a channel of 200 under a tint of 128 gives 25600 / 255 = 100.
    // A tint of 255 leaves the channel as it is.
    return qRgba(qRed(color) * qRed(tint) / 255, qGreen(color) * qGreen(tint) / 255,
                 qBlue(color) * qBlue(tint) / 255, qAlpha(color));
}

int TintCache::size()
{
    return int(cache().size());
}

void TintCache::clear()
{
    cache().clear();
    solids().clear();
}

} // namespace platform
