/*
 * Asks for the single colour of a texture region, row by row from a table in which an odd pixel
 * lies inside the region, lies outside it or differs only in bits that do not count.
 */
#include "platform/engine/TintCache.h"

#include <QImage>

#include <gtest/gtest.h>

#include <optional>

using platform::Texture;
using platform::TintCache;

namespace {

TEST(TintCache, ARegionIsOneColourOnlyWhenEachOfItsPixelsIs)
{
    struct Row
    {
        const char* name;
        QImage::Format format;
        QRgb fill;
        // One pixel of another value, written as the pixel store holds it.
        QPoint odd;
        quint32 oddValue;
        QRect region;
        // Empty when the region's pixels differ; otherwise the colour without premultiplied alpha.
        std::optional<QRgb> solid;
    };
    const QPoint none(-1, -1);
    // The region 2,1 5x4 covers columns 2 to 6 and rows 1 to 4, so 7,5 is outside and 6,4 is its
    // last pixel. RGB32 ignores the top byte, so 0x003366cc equals 0xff3366cc there.
    const Row rows[] = {
        {"opaque, whole", QImage::Format_RGB32, 0xff3366cc, none, 0, QRect(0, 0, 8, 6), 0xff3366cc},
        {"opaque, last pixel differs", QImage::Format_RGB32, 0xff3366cc, QPoint(7, 5), 0xff3366cd,
         QRect(0, 0, 8, 6), std::nullopt},
        {"opaque, the odd pixel outside the region", QImage::Format_RGB32, 0xff3366cc, QPoint(7, 5),
         0xff000000, QRect(2, 1, 5, 4), 0xff3366cc},
        {"opaque, the odd pixel at the region's corner", QImage::Format_RGB32, 0xff3366cc, QPoint(6, 4),
         0xff000000, QRect(2, 1, 5, 4), std::nullopt},
        {"opaque, a pixel's unused alpha byte differs", QImage::Format_RGB32, 0xff3366cc, QPoint(3, 3),
         0x003366cc, QRect(0, 0, 8, 6), 0xff3366cc},
        {"with alpha, half transparent", QImage::Format_ARGB32_Premultiplied, 0x80402010, none, 0,
         QRect(0, 0, 8, 6), qUnpremultiply(0x80402010)},
        {"with alpha, one pixel more opaque", QImage::Format_ARGB32_Premultiplied, 0x80402010, QPoint(0, 5),
         0x81402010, QRect(0, 0, 8, 6), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so no answer kept from an earlier one can be taken for this row's.
        TintCache::clear();
        QImage picture(8, 6, row.format);
        picture.fill(row.fill);
        // Written straight into the scan line, because QImage::setPixel would convert the value:
        // it sets RGB32 alpha to 255 and premultiplies the other format.
        if (row.odd != none)
            reinterpret_cast<quint32*>(picture.scanLine(row.odd.y()))[row.odd.x()] = row.oddValue;
        const Texture texture = Texture::fromImage(picture).subTexture(QRectF(row.region));
        EXPECT_EQ(TintCache::solidColor(texture), row.solid);
    }
}

} // namespace
