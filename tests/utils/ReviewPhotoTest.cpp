/*
 * Checks how a review photo is scaled down and encoded: fit bounds the size, toBase64Jpeg turns
 * the result into text, and the tests decode that text to look at the JPEG itself.
 */
#include "utils/ReviewPhoto.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

using app::ReviewPhoto;

namespace {

// With this option a character outside the alphabet gives an empty array instead of being skipped,
// so damaged text can't pass.
QByteArray jpegOf(const QString& base64)
{
    return QByteArray::fromBase64(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

} // namespace

TEST(ReviewPhotoTest, FitsIntoTheBoundsOfItsOrientationAndIsSentAtThatSize)
{
    // Wide pictures fit into 1280x720, others into 720x1280, and nothing is enlarged. For
    // 4000x3000 the smaller factor is 720/3000 = 0.24, giving 960x720. For 1x5000 the factor 0.256
    // would round the width to 0, so it is held at 1.
    const QList<std::pair<QSize, QSize>> cases{
        {{4000, 3000}, {960, 720}}, {{3000, 4000}, {720, 960}}, {{1000, 1000}, {720, 720}},
        {{640, 480}, {640, 480}},   {{1, 5000}, {1, 1280}},     {{5000, 1}, {1280, 1}},
        {{1280, 720}, {1280, 720}},
    };
    for (const auto& [taken, sent] : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(taken.width()).arg(taken.height()).toStdString());
        QImage picture(taken, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QImage photo = ReviewPhoto::fit(picture);
        EXPECT_EQ(photo.size(), sent);
        const QByteArray jpeg = jpegOf(ReviewPhoto::toBase64Jpeg(photo));
        EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), sent);
    }
}

TEST(ReviewPhotoTest, ScalingKeepsTransparency)
{
    QImage picture(2000, 2000, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QImage photo = ReviewPhoto::fit(picture);
    ASSERT_EQ(photo.size(), QSize(720, 720));
    EXPECT_TRUE(photo.hasAlphaChannel());
    EXPECT_EQ(qAlpha(photo.pixel(360, 360)), 0);
}

TEST(ReviewPhotoTest, TheJpegCarriesThePixelsAtQuality80AndNothingOfTheOriginal)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setText(QStringLiteral("Location"), QStringLiteral("59.43696, 24.75353"));
    picture.setDotsPerMeterX(11811);
    // At 64x48 the picture is within the bounds, so fit has nothing to scale.
    const QByteArray jpeg = jpegOf(ReviewPhoto::toBase64Jpeg(ReviewPhoto::fit(picture)));
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_FALSE(jpeg.contains("59.43696"));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    QImage bare(64, 48, QImage::Format_RGB32);
    bare.fill(Qt::blue);
    ASSERT_TRUE(writer.write(bare));
    // The comparison picture has the same pixels but neither text nor resolution set, so equal
    // bytes prove that both were dropped and that the quality is 80.
    EXPECT_EQ(jpeg, buffer.data());
}

TEST(ReviewPhotoTest, NoPictureGivesNoPhotoAndNoText)
{
    EXPECT_TRUE(ReviewPhoto::fit(QImage()).isNull());
    EXPECT_TRUE(ReviewPhoto::toBase64Jpeg(QImage()).isNull());
}
