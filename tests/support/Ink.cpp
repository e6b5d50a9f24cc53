/*
 * Measures colours in a rendered stage, so that screen tests can check what colour an object was
 * drawn in.
 */
#include "Ink.h"

#include "OffscreenStage.h"

#include "platform/engine/DisplayObject.h"

#include <algorithm>
#include <cstdlib>

namespace testkit {

QColor inkOf(OffscreenStage& stage, const platform::DisplayObject* object)
{
    const QImage image = stage.render();
    const qreal scale = stage.stage().scaleFactor();
    const QRectF box = object->mapToScene(QRectF(QPointF(), object->size())).boundingRect();
    // Stage points become image pixels: at scale 2, a 30x5 box at (10, 20) covers 60x10 pixels
    // from (20, 40). What lies outside the image is cut off, and with nothing left the result is
    // white.
    const QRect pixels = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect() & image.rect();
    QColor ink = Qt::white;
    int farthest = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // The sum of the three channels' gaps to 255: white gives 0, pure red 510 and black
            // 765. Of equally distant pixels, the first one found wins.
            const int distance = 3 * 255 - color.red() - color.green() - color.blue();
            if (distance > farthest) {
                farthest = distance;
                ink = color;
            }
        }
    return ink;
}

int channelGap(const QColor& a, const QColor& b)
{
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace testkit
