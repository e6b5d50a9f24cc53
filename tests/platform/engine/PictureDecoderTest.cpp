#include "platform/engine/PictureDecoder.h"

#include "support/Wait.h"

#include <QBuffer>

#include <gtest/gtest.h>

using platform::PictureDecoder;

namespace {

QByteArray png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What the decoder hands back on the app's thread.
QImage decoded(const QByteArray& bytes, const QSize& requiredSize = QSize())
{
    std::optional<QImage> result;
    PictureDecoder::decode(
        bytes, [&result](const QImage& picture) { result = picture; }, requiredSize);
    EXPECT_TRUE(testkit::waitUntil([&result] { return result.has_value(); }, 10000));
    return result.value_or(QImage());
}

} // namespace

TEST(PictureDecoder, ARequiredSizeRefusesEveryOtherPicture)
{
    const struct
    {
        QSize picture;
        QSize required;
        bool kept;
    } rows[] = {
        {{256, 256}, {}, true},          {{512, 300}, {}, true},          {{256, 256}, {256, 256}, true},
        {{512, 512}, {256, 256}, false}, {{256, 255}, {256, 256}, false},
    };
    for (const auto& row : rows) {
        const QImage picture = decoded(png(row.picture), row.required);
        EXPECT_EQ(!picture.isNull(), row.kept) << row.picture.width() << "x" << row.picture.height();
        if (row.kept) {
            EXPECT_EQ(picture.size(), row.picture);
        }
    }
    EXPECT_TRUE(decoded("not a picture", QSize(256, 256)).isNull());
}

TEST(PictureDecoder, AnEarlyDecodeServesOnlyEqualBytes)
{
    const QByteArray early = png({40, 20});
    PictureDecoder::decodeEarly(early);
    EXPECT_EQ(decoded(png({30, 30})).size(), QSize(30, 30)) << "other bytes decode on their own";
    EXPECT_TRUE(decoded(early, QSize(30, 30)).isNull()) << "a required size still holds";
    EXPECT_EQ(decoded(early).size(), QSize(40, 20));
    EXPECT_EQ(decoded(early).size(), QSize(40, 20)) << "once taken, the bytes decode anew";

    PictureDecoder::decodeEarly("not a picture");
    EXPECT_TRUE(decoded("not a picture").isNull());
    PictureDecoder::decodeEarly(early);
    PictureDecoder::dropEarly();
    EXPECT_EQ(decoded(early).size(), QSize(40, 20));
}
