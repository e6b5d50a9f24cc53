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

QPixmap multiply(const QPixmap& source, const QRect& region, QRgb color)
{
    QImage image = source.copy(region).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const uint red = qRed(color), green = qGreen(color), blue = qBlue(color);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                            qAlpha(pixel));
        }
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap TintCache::tinted(const Texture& texture, QRgb color)
{
    if (texture.isNull())
        return {};
    const QRect region = texture.region().toAlignedRect();
    const TintKey key{texture.pixmap().cacheKey(), region, color | 0xff000000u};
    auto it = cache().constFind(key);
    if (it != cache().constEnd())
        return *it;
    return cache().insert(key, multiply(texture.pixmap(), region, color)).value();
}

int TintCache::size()
{
    return int(cache().size());
}

void TintCache::clear()
{
    cache().clear();
}

} // namespace platform
