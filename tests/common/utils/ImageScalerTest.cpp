#include "common/utils/ImageScaler.h"

#include "platform/engine/Image.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using common::ImageScaler;

namespace {

const QColor LEFT("#d03030");
const QColor MIDDLE("#30a050");
const QColor RIGHT("#3050d0");

// Three vertical bands of equal width.
QImage bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 3, height, LEFT);
    painter.fillRect(width / 3, 0, width - 2 * (width / 3), height, MIDDLE);
    painter.fillRect(width - width / 3, 0, width / 3, height, RIGHT);
    return image;
}

QImage filled(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST(ImageScalerTest, CoverScalingLimitsTheBoxAndKeepsItsRatio)
{
    struct Row
    {
        qreal width, height, factor;
        QSize result;
    };
    const Row rows[] = {
        {2400, 1600, 1, {2048, 1365}},
        {2160, 3840, 1, {1152, 2048}},
        {360, 640, 3, {1080, 1920}},
        {100, 50, 2, {200, 100}},
    };
    const QImage source = filled(1000, 1000, MIDDLE);
    for (const Row& row : rows)
        EXPECT_EQ(ImageScaler::zoomBitmapData(source, row.width, row.height, row.factor).size(), row.result)
            << row.width << "x" << row.height << " at " << row.factor;
}

TEST(ImageScalerTest, CoverScalingCropsTheCentreAndLeavesTheUncoveredRowsWhite)
{
    // 1000 x 1000 for 1080 x 1920: 218 columns off each side, the crop drawn 1914 rows high.
    const QImage zoomed = ImageScaler::zoomBitmapData(bands(1002, 1000), 360, 640, 3);
    ASSERT_EQ(zoomed.size(), QSize(1080, 1920));
    EXPECT_EQ(zoomed.pixelColor(540, 1900), MIDDLE);
    EXPECT_EQ(zoomed.pixelColor(540, 1919), QColor(Qt::white));
    EXPECT_EQ(zoomed.pixelColor(2, 100), LEFT);
    EXPECT_EQ(zoomed.pixelColor(1077, 100), RIGHT);

    // A source wider than the box of its height loses equal parts on the left and right only.
    const QImage wide = bands(300, 100);
    const QImage centre = ImageScaler::zoomBitmapData(wide, 100, 100, 1);
    ASSERT_EQ(centre.size(), QSize(100, 100));
    EXPECT_EQ(centre.pixelColor(0, 0), MIDDLE);
    EXPECT_EQ(centre.pixelColor(99, 99), MIDDLE);
}

TEST(ImageScalerTest, SourceOfTheBoxSizeComesBackItself)
{
    const QImage source = filled(1080, 1920, MIDDLE);
    const QImage zoomed = ImageScaler::zoomBitmapData(source, 360, 640, 3);
    EXPECT_EQ(zoomed.constBits(), source.constBits());
}

TEST(ImageScalerTest, TextureCropSharesTheCentreOfTheTexture)
{
    const platform::Texture texture(QPixmap::fromImage(filled(1000, 500, MIDDLE)));
    struct Row
    {
        qreal width, height;
        QRectF region;
    };
    const Row rows[] = {
        {100, 100, {250, 0, 500, 500}},
        {200, 50, {0, 125, 1000, 250}},
        {4000, 2000, {0, 0, 1000, 500}},
    };
    for (const Row& row : rows) {
        const platform::Texture region = ImageScaler::getTextureFromTexture(texture, row.width, row.height);
        EXPECT_EQ(region.region(), row.region) << row.width << "x" << row.height;
        EXPECT_EQ(region.pixmap().cacheKey(), texture.pixmap().cacheKey());
    }

    const std::unique_ptr<platform::Image> image(ImageScaler::getImageFromTexture(texture, 50, 50, 2));
    EXPECT_EQ(image->size(), QSizeF(50, 50));
    EXPECT_EQ(image->texture().region(), QRectF(250, 0, 500, 500));
}

TEST(ImageScalerTest, RectangleCropIsTransparentWhereTheSourceEnds)
{
    const QImage crop = ImageScaler::bitmapDataCrop(bands(300, 100), QRect(250, 50, 100, 100));
    ASSERT_EQ(crop.size(), QSize(100, 100));
    EXPECT_TRUE(crop.hasAlphaChannel());
    EXPECT_EQ(crop.pixelColor(10, 10), RIGHT);
    EXPECT_EQ(crop.pixelColor(60, 10).alpha(), 0);
    EXPECT_EQ(crop.pixelColor(10, 60).alpha(), 0);
}

TEST(ImageScalerTest, ScalesByTheModeRule)
{
    struct Row
    {
        const char* name;
        QString mode;
        qreal width, height;
        bool centre;
        QSize result; // invalid: nothing
        QColor at20;  // the colour of column 20: shows how much was cropped
    };
    const QImage picture = bands(200, 100);
    const Row rows[] = {
        {"cover with the width taken from the picture", ImageScaler::ZOOM, 0, 100, false, {200, 100}, LEFT},
        // Columns 50 to 149 of the picture.
        {"cover of a square", ImageScaler::ZOOM, 100, 100, false, {100, 100}, MIDDLE},
        {"fit inside", ImageScaler::SCALE, 100, 100, true, {100, 50}, LEFT},
        {"fill, not padded to the box", ImageScaler::SCALE, 100, 100, false, {200, 100}, LEFT},
        {"unknown mode", "exactFit", 100, 100, true, {}, {}},
        {"zero factor", ImageScaler::SCALE, 0, 100, true, {}, {}},
        {"zero box", ImageScaler::ZOOM, 0, 0, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage scaled = ImageScaler::scaleBitmap(picture, row.mode, row.width, row.height, row.centre);
        const platform::Texture texture =
            ImageScaler::getTextureFromBitmap(picture, row.mode, row.width, row.height, row.centre);
        if (!row.result.isValid()) {
            EXPECT_TRUE(scaled.isNull());
            EXPECT_TRUE(texture.isNull());
            continue;
        }
        ASSERT_EQ(scaled.size(), row.result);
        EXPECT_EQ(scaled.pixelColor(20, scaled.height() / 2), row.at20);
        EXPECT_EQ(texture.size(), QSizeF(row.result));
    }
    EXPECT_TRUE(ImageScaler::getTextureFromBitmap(picture, ImageScaler::ZOOM).isNull());
}
