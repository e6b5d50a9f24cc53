/*
 * Checks that copies and parts of a texture share one store of pixels, which lives as long as the
 * last of them and takes an upload for all of them at once.
 */
#include "platform/engine/Texture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <optional>

using platform::Texture;

namespace {

QImage filled(const QSize& size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TEST(Texture, CopiesAndPartsShareOnePixelStoreFreedWithTheLast)
{
    // Counted against the value at the start, as other textures may be alive in the process.
    const int start = Texture::liveCount();
    std::optional<Texture> texture = Texture::fromImage(filled(QSize(8, 8), 0xffff0000), 2);
    EXPECT_EQ(Texture::liveCount(), start + 1);
    std::optional<Texture> copy = *texture;
    std::optional<Texture> part = texture->subTexture(QRectF(0, 0, 2, 2));
    EXPECT_EQ(Texture::liveCount(), start + 1);

    texture.reset();
    copy.reset();
    EXPECT_EQ(Texture::liveCount(), start + 1) << "the part still holds the pixels";
    part.reset();
    EXPECT_EQ(Texture::liveCount(), start);

    const Texture none = Texture::fromImage(QImage());
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(Texture::liveCount(), start) << "a null texture holds nothing";
}

TEST(Texture, AnUploadReachesEveryCopyAndPartAtTheTexturesSize)
{
    Texture texture = Texture::fromImage(filled(QSize(8, 4), 0xffff0000), 2);
    const Texture copy = texture;
    // The part's rectangle is in points: 8 x 4 pixels at scale 2 are 4 x 2 points, so this is the
    // right half.
    const Texture part = texture.subTexture(QRectF(2, 0, 2, 2));

    // The new picture has another shape, yet the store keeps 8 x 4. Pixel 7,3 lies beyond the 3
    // columns of the source, so the upload has to fill the whole store.
    texture.upload(filled(QSize(3, 30), 0xff0000ff));
    for (const Texture* holder : {static_cast<const Texture*>(&texture), &copy, &part}) {
        EXPECT_EQ(holder->pixmap().size(), QSize(8, 4));
        EXPECT_EQ(holder->pixmap().toImage().pixel(7, 3), 0xff0000ffu);
    }
    EXPECT_EQ(part.size(), QSizeF(2, 2));
    EXPECT_EQ(copy, texture);

    Texture none;
    none.upload(filled(QSize(2, 2), 0xff0000ff));
    EXPECT_TRUE(none.isNull()) << "nothing to upload into";
}

} // namespace
