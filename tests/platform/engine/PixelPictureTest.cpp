/*
 * Paints one picture whole and then again with different holes, draws both into transparent frames
 * and compares them pixel by pixel. A hole has to save its pixels in the pieces, stay transparent
 * when drawn, and leave the rest exactly as in the whole picture.
 */
#include "platform/engine/PixelPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr qreal SCALE = 2;
// At scale 2 the left edge falls on 6.5 pixels, so the area starts between two pixels.
const QRectF AREA(3.25, 2, 10, 6); // 20 x 12 pixels
const QRect WHOLE(0, 0, 20, 12);

void paintSomething(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 10, 6), Qt::red);
    painter.setBrush(Qt::blue);
    painter.drawEllipse(QRectF(1.3, 0.7, 7.1, 4.9));
}

QImage drawn(const PixelPicture& picture)
{
    QImage frame(WHOLE.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    // Scaling comes before translating, so the shift counts in points and the area's corner lands
    // on the frame's pixel 0,0.
    painter.scale(SCALE, SCALE);
    painter.translate(-AREA.topLeft());
    picture.draw(&painter);
    return frame;
}

} // namespace

TEST(PixelPicture, AHoleGetsNoPixelsAndTheRestLooksAsPaintedWhole)
{
    const QImage whole = drawn(PixelPicture::paint(AREA, SCALE, paintSomething));
    const QRect holes[] = {QRect(4, 3, 12, 6), QRect(0, 0, 5, 12), QRect(15, -4, 10, 10),
                           QRect(-5, -5, 40, 40)};
    for (const QRect& hole : holes) {
        SCOPED_TRACE(QString("hole %1,%2 %3x%4")
                         .arg(hole.x())
                         .arg(hole.y())
                         .arg(hole.width())
                         .arg(hole.height())
                         .toStdString());
        const PixelPicture picture = PixelPicture::paint(AREA, SCALE, paintSomething, hole);
        qsizetype pixels = 0;
        for (const PixelPicture::Piece& piece : picture.pieces)
            pixels += qsizetype(piece.pixmap.width()) * piece.pixmap.height();
        // Only the part of a hole within the picture saves pixels: 15,-4 10x10 keeps 5x6, so 240 -
        // 30 = 210 pixels remain, and the last hole leaves none.
        const QRect left = hole & WHOLE;
        EXPECT_EQ(pixels, WHOLE.width() * WHOLE.height() - left.width() * left.height());

        const QImage holed = drawn(picture);
        for (int y = 0; y < WHOLE.height(); ++y) {
            for (int x = 0; x < WHOLE.width(); ++x) {
                const QRgb expected = left.contains(x, y) ? qRgba(0, 0, 0, 0) : whole.pixel(x, y);
                ASSERT_EQ(holed.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}
