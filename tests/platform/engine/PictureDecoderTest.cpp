/*
 * Encodes small pictures as PNG bytes, decodes them through PictureDecoder and looks at size,
 * format and pixels. The decoder answers through a callback, so the helper decoded starts a
 * request and waits for its answer, which is a null picture for broken bytes or a wrong size. The
 * tests cover required sizes, decoding ahead of need, pixel forms and cancelling.
 */
#include "platform/engine/PictureDecoder.h"

#include "support/Wait.h"

#include <QBuffer>
#include <QPixmap>

#include <gtest/gtest.h>

using platform::PictureDecoder;

namespace {

QByteArray png(const QSize& size)
{
    // RGB32 has no alpha channel, so the bytes decode to a picture without one.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Half-transparent pixels, whose colours a premultiplied picture holds rounded.
QByteArray translucentPng()
{
    // Alpha runs from 0 to 15 * 16 + 7 = 247, so no pixel is fully opaque.
    QImage image(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 16, 255 - y * 30, 77, x * 16 + y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What the decoder hands back on the app's thread.
QImage decoded(const QByteArray& bytes, const QSize& requiredSize = QSize(),
               PictureDecoder::Form form = PictureDecoder::Form::AsStored)
{
    // Empty until the callback has run; a null picture is an answer too and must end the wait.
    std::optional<QImage> result;
    PictureDecoder::decode(
        bytes, [&result](const QImage& picture) { result = picture; }, requiredSize, form);
    EXPECT_TRUE(testkit::waitUntil([&result] { return result.has_value(); }, 10000));
    return result.value_or(QImage());
}

} // namespace

// The size has to match exactly: 512 by 512 is not scaled down to 256, and one missing row is
// enough for a refusal. A default QSize lets every size through.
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

    // Broken bytes decoded early still have to answer the later request, with a null picture.
    PictureDecoder::decodeEarly("not a picture");
    EXPECT_TRUE(decoded("not a picture").isNull());
    PictureDecoder::decodeEarly(early);
    PictureDecoder::dropEarly();
    EXPECT_EQ(decoded(early).size(), QSize(40, 20));
}

TEST(PictureDecoder, APictureForAPixmapShowsAsThePictureAsStoredAndAnEarlyDecodeKeepsItsForm)
{
    using Form = PictureDecoder::Form;
    const QByteArray translucent = translucentPng();
    const QImage stored = decoded(translucent);
    ASSERT_EQ(stored.format(), QImage::Format_ARGB32);
    const QImage forPixmap = decoded(translucent, QSize(), Form::ForPixmap);
    EXPECT_EQ(forPixmap.format(), QImage::Format_ARGB32_Premultiplied);
    // Compared as pixmaps, since the two forms hold different pixel values: the premultiplied one
    // has rounded its colours.
    EXPECT_EQ(QPixmap::fromImage(forPixmap).toImage(), QPixmap::fromImage(stored).toImage());
    EXPECT_EQ(decoded(png({4, 4}), QSize(), Form::ForPixmap).format(), QImage::Format_RGB32)
        << "a picture without alpha stays as it is";

    const struct
    {
        Form early;
        Form asked;
    } rows[] = {{Form::AsStored, Form::ForPixmap}, {Form::ForPixmap, Form::AsStored}};
    // The first request asks for the form the early decode did not make and must still get the
    // form it asked for; the second asks for the early one.
    for (const auto& row : rows) {
        PictureDecoder::decodeEarly(translucent, row.early);
        EXPECT_EQ(decoded(translucent, QSize(), row.asked).format(),
                  row.asked == Form::ForPixmap ? forPixmap.format() : stored.format());
        EXPECT_EQ(decoded(translucent, QSize(), row.early).format(),
                  row.early == Form::ForPixmap ? forPixmap.format() : stored.format());
    }
}

TEST(PictureDecoder, ACancelledDecodeNeverCallsBack)
{
    for (const auto priority : {PictureDecoder::Priority::Normal, PictureDecoder::Priority::Background}) {
        int cancelledCalls = 0;
        bool laterDone = false;
        PictureDecoder::decode(
            png(QSize(64, 64)), [&](const QImage&) { ++cancelledCalls; }, QSize(),
            PictureDecoder::Form::AsStored, priority)
            .cancel();
        // A later request of the same priority marks a time by which the cancelled one could well
        // have answered.
        PictureDecoder::decode(
            png(QSize(8, 8)), [&](const QImage&) { laterDone = true; }, QSize(),
            PictureDecoder::Form::AsStored, priority);
        ASSERT_TRUE(testkit::waitUntil([&] { return laterDone; }));
        // The condition never holds, so this waits out its full time and gives a stray callback
        // the chance to arrive.
        testkit::waitUntil([] { return false; }, 100);
        EXPECT_EQ(cancelledCalls, 0);
    }
}
