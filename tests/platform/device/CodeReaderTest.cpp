/*
 * Turns texts into QR pictures, plain and photographed, and expects the reader to give each text
 * back unchanged, and a null string for a picture without a code.
 */
#include "platform/device/CodeReader.h"

#include "support/QrPicture.h"

#include <gtest/gtest.h>

using platform::CodeReader;
using testkit::QrPicture;

TEST(CodeReader, ReadsQrCodesAsTheyWereWritten)
{
    const QString texts[] = {
        "https://example.com/t?x=1&a=42",
        "Столик 7",
        "1234567890",
    };
    for (const QString& text : texts) {
        EXPECT_EQ(CodeReader::read(QrPicture::make(text)), text);
        EXPECT_EQ(CodeReader::read(QrPicture::photographed(text)), text);
    }
}

TEST(CodeReader, PictureWithoutACodeGivesNull)
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // An empty but non-null string would fail here.
    EXPECT_TRUE(CodeReader::read(blank).isNull());
    EXPECT_TRUE(CodeReader::read(QImage()).isNull());
}
