/*
 * Draws a small striped texture along a strip whose length is no multiple of it and reads back the
 * pixels of each point.
 */
#include "platform/engine/TiledImage.h"

#include "support/OffscreenStage.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

TEST(TiledImage, RepeatsItsTextureAtItsOwnSizeAndCutsTheLastCopyAtTheEdge)
{
    // 3x1 points at scale 2: a white point, then two grey ones.
    QImage pixels(6, 2, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(QColor(128, 128, 128));
    QPainter(&pixels).fillRect(0, 0, 2, 2, Qt::white);
    testkit::OffscreenStage screen;
    auto* tiles = screen.add(new TiledImage(Texture::fromImage(pixels, 2)));
    EXPECT_EQ(tiles->size(), QSizeF(3, 1)) << "the texture's size until sized";
    tiles->setColor(0xff8000);
    tiles->setPos(10, 10);
    tiles->setSize(10, 1);
    const QImage picture = screen.render();
    screen.savePng("tiled-image");

    // The tint multiplies each channel: 128 * 128 / 255 is 64.
    const QColor white(255, 128, 0), grey(128, 64, 0);
    // Copies start at points 0, 3, 6 and 9; the last shows only its white point, and points 10 and
    // 11 lie past the edge.
    for (int point = 0; point < 12; ++point) {
        SCOPED_TRACE(point);
        const QColor expected = point >= 10 ? QColor(Qt::black) : point % 3 == 0 ? white : grey;
        for (const int pixel : {0, 1})
            EXPECT_EQ(picture.pixelColor((10 + point) * 2 + pixel, 21), expected);
    }
}
