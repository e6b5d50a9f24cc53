/*
 * Draws images on an offscreen stage and compares pixels with worked-out colours. Many tests use
 * one small picture, a grey frame around a plain centre, so a sample tells which part of the
 * texture ended up where. Sizes and positions are in points while rendered pictures hold two
 * pixels to a point, which is why several coordinates are doubled.
 */
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/TintCache.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TouchInput.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// 12x12 pixels at scale 2 (6x6 points): a 2-point grey border around a white centre.
QImage framedPixels(const QColor& centre = Qt::white)
{
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128));
    // Pixels 4 to 7 span points 2 to 4 at scale 2. The painter is a temporary, so painting has
    // ended before the image is returned.
    QPainter(&image).fillRect(4, 4, 4, 4, centre);
    return image;
}

Texture framedPicture()
{
    return Texture::fromImage(framedPixels(), 2);
}

} // namespace

TEST(Image, TakesItsTextureSizeUntilSizedItself)
{
    Image image(framedPicture());
    EXPECT_EQ(image.size(), QSizeF(6, 6));
    image.setTexture(testkit::solidTexture());
    EXPECT_EQ(image.size(), QSizeF(2, 2));
    image.setWidth(50);
    image.setTexture(framedPicture());
    // Setting one side fixes both: the width is the 50 asked for, and the height stays at the 2 of
    // the texture shown then, not the 6 of the new one.
    EXPECT_EQ(image.size(), QSizeF(50, 2));
}

TEST(Image, TintedScaleNineKeepsEdgesAndStretchesTheCentre)
{
    testkit::OffscreenStage screen;
    auto* image = screen.add(new Image(framedPicture()));
    // The grid cuts the 6 points of each side into 2, 2 and 2; the outer parts keep their 2 points
    // and the middle takes the remaining 96 by 56.
    image->setScale9Grid(QRectF(2, 2, 2, 2));
    image->setColor(0xff8000);
    image->setPos(10, 10);
    image->setSize(100, 60);
    // Tinting multiplies each channel: grey 128 with (255, 128, 0) gives 128, 128 * 128 / 255 = 64
    // and 0, and white takes the tint itself.
    const QColor border(128, 64, 0), centre(255, 128, 0);

    struct Probe
    {
        const char* where;
        QPointF point;
        QColor expected;
    };
    const Probe probes[] = {
        {"top left corner", {11, 11}, border},
        {"bottom right corner", {109, 69}, border},
        {"top edge", {60, 11}, border},
        {"left edge", {11, 40}, border},
        {"right edge", {109, 40}, border},
        {"bottom edge", {60, 69}, border},
        {"just inside the border", {13, 13}, centre},
        {"centre", {60, 40}, centre},
        {"outside", {5, 5}, QColor(Qt::black)},
    };
    const QImage picture = screen.render();
    screen.savePng("image-scale9-tinted");
    for (const auto& probe : probes)
        EXPECT_EQ(picture.pixelColor((probe.point * 2).toPoint()), probe.expected) << probe.where;
}

TEST(Image, HollowScaleNineDrawsTheSameEdgesAndLeavesTheCentreOut)
{
    // The second position falls between pixels, as 10.25 points are 20.5 pixels, and the hollow
    // drawing has to place its edges there just like the full one.
    for (const QPointF at : {QPointF(10, 10), QPointF(10.25, 10.75)}) {
        SCOPED_TRACE(at.x());
        testkit::OffscreenStage screen;
        auto* image = screen.add(new Image(framedPicture()));
        image->setScale9Grid(QRectF(2, 2, 2, 2));
        image->setPos(at);
        image->setSize(100, 60);
        const QImage full = screen.render();
        image->setScale9Hollow(true);
        const QImage hollow = screen.render();

        // The centre spans 2 points inside each edge; its border pixels may be either.
        const QRectF centre = QRectF(at + QPointF(2, 2), QSizeF(96, 56));
        // At (10, 10) the centre covers pixels 24 to 215 across, and inside 25 to 214. The ring of
        // one pixel between inside and around is counted in neither sum.
        const QRect inside((centre.topLeft() * 2).toPoint() + QPoint(1, 1),
                           (centre.bottomRight() * 2).toPoint() - QPoint(2, 2));
        const QRect around = inside.adjusted(-1, -1, 1, 1);
        int framePixels = 0, leftOut = 0;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                if (inside.contains(x, y)) {
                    leftOut += hollow.pixel(x, y) == qRgb(0, 0, 0);
                } else if (!around.contains(x, y)) {
                    framePixels += hollow.pixel(x, y) == full.pixel(x, y);
                }
            }
        }
        EXPECT_EQ(leftOut, inside.width() * inside.height()) << "the stage shows through the centre";
        EXPECT_EQ(framePixels, full.width() * full.height() - around.width() * around.height())
            << "the edges as drawn whole";
        // Without this, a full drawing with an empty centre would pass as well.
        EXPECT_EQ(full.pixelColor(inside.center()), QColor(Qt::white));
    }
}

// The framed picture has no see-through pixel either, yet is not reported as opaque, so false does
// not mean that something shines through.
TEST(Image, IsOpaqueOnlyAsAPlainOpaqueTextureAtFullAlpha)
{
    const struct
    {
        const char* image;
        Texture texture;
        qreal alpha;
        bool opaque;
    } cases[] = {
        {"a white quad", testkit::solidTexture(), 1, true},
        {"a faded quad", testkit::solidTexture(), 0.5, false},
        {"a see-through quad", testkit::solidTexture(QColor(255, 255, 255, 128)), 1, false},
        {"a picture", framedPicture(), 1, false},
        {"no texture", Texture(), 1, false},
    };
    for (const auto& c : cases) {
        Image image(c.texture);
        image.setAlpha(c.alpha);
        EXPECT_EQ(image.isOpaque(), c.opaque) << c.image;
    }
}

TEST(Image, SmallerThanItsEdgesShrinksThemAlike)
{
    testkit::OffscreenStage screen;
    auto* image = screen.add(new Image(framedPicture()));
    image->setScale9Grid(QRectF(2, 2, 2, 2));
    // The side edges ask for 2 + 2 points where only 2 are there, so each gets 1 point, or 2
    // pixels: pixel 1 is the left edge's last and pixel 2 the right edge's first.
    image->setSize(2, 40);
    const QImage picture = screen.render();
    // Each side edge is squeezed to one point; nothing of the white centre column is left.
    EXPECT_EQ(picture.pixelColor(1, 40), QColor(128, 128, 128));
    EXPECT_EQ(picture.pixelColor(2, 40), QColor(128, 128, 128));
}

TEST(Image, TintsAreCachedPerTextureAndColour)
{
    // The cache is not tied to one image and may hold tints from earlier tests, so the exact size
    // below needs an empty start.
    TintCache::clear();
    testkit::OffscreenStage screen;
    const Texture texture = framedPicture();
    for (QRgb color : {0xff0000u, 0xff0000u, 0x00ff00u}) {
        auto* image = screen.add(new Image(texture));
        image->setColor(color);
    }
    screen.render();
    EXPECT_EQ(TintCache::size(), 2);
}

TEST(Image, PlainColourTextureIsFilledWithItsTintAndAlpha)
{
    testkit::OffscreenStage screen;
    for (bool grid : {false, true}) {
        auto* image = screen.add(new Image(testkit::solidTexture()));
        image->setSize(100, 100);
        if (grid)
            image->setScale9Grid(QRectF(0.5, 0.5, 1, 1));
        image->setColor(0xff0000);
        image->setAlpha(0.5);
        const QColor seen = screen.pixel(QPointF(50, 50));
        // Red at half alpha over the black stage: 255 * 0.5 is about 128, give or take one for
        // rounding.
        EXPECT_NEAR(seen.red(), 128, 1);
        EXPECT_EQ(seen.green(), 0);
        // Taken away before the next round, or the second image would blend over the first and
        // come out redder.
        image->removeFromParent(true);
    }
}

TEST(Image, AtAlphaZeroIsInvisibleAndStillTakesTaps)
{
    testkit::OffscreenStage screen;
    auto* image = screen.add(new Image(testkit::solidTexture()));
    image->setSize(100, 100);
    image->setAlpha(0);
    new TapRecognizer(image);
    int taps = 0;
    image->addEventListener(Event::TRIGGERED, image, [&taps](Event&) { ++taps; });

    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::black));
    testkit::tap(image);
    EXPECT_EQ(taps, 1);
}

TEST(Image, StretchedShowsItsTextureAnewAfterEachChange)
{
    testkit::OffscreenStage screen;
    Texture texture = framedPicture();
    auto* image = screen.add(new Image(texture));
    image->setSize(60, 60);
    EXPECT_EQ(screen.pixel(QPointF(5, 5)), QColor(128, 128, 128)) << "the border, ten times as wide";
    EXPECT_EQ(screen.pixel(QPointF(30, 30)), QColor(Qt::white));

    // The borders are now 40 points wide, so 110 lies in the far one (80 to 120) and 60 in the
    // centre (40 to 80).
    image->setSize(120, 120);
    EXPECT_EQ(screen.pixel(QPointF(110, 110)), QColor(128, 128, 128)) << "drawn at its new size";
    EXPECT_EQ(screen.pixel(QPointF(60, 60)), QColor(Qt::white));

    // New pixels in place: the image keeps its texture and shows them.
    texture.upload(framedPixels(Qt::blue));
    image->update();
    EXPECT_EQ(screen.pixel(QPointF(60, 60)), QColor(Qt::blue));
    screen.savePng("image-stretched");

    // Larger than the stage: drawn straight from the texture, as it lies.
    // 250 points each side: the border's last pixel and the centre's first, filtered between.
    image->setSize(3000, 3000);
    // The border's last pixel has its middle at 875, put at stage point 50, and the centre's first
    // at 1125, which falls on 300; 40 and 310 lie just outside the blend between them.
    image->setPos(50 - 875, 50 - 875);
    EXPECT_EQ(screen.pixel(QPointF(40, 40)), QColor(128, 128, 128));
    EXPECT_EQ(screen.pixel(QPointF(310, 310)), QColor(Qt::blue));
}
