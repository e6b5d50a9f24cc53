#pragma once

#include <QPixmap>
#include <QRect>
#include <QRectF>

class QPainter;

namespace platform {

// A picture made for one resolution (pixels per point) and the spot it covers, in the
// coordinates of the object that shows it. Drawn one picture pixel per device pixel at a
// whole pixel when the painter's scale matches, which is both the cheapest and the
// crispest way; stretched into its spot otherwise.
struct PixelPicture
{
    QPixmap pixmap;
    QRectF area;
    qreal scale = 0;
    // Pixels of the picture left empty, which are not drawn.
    QRect hole = {};

    bool isValidFor(qreal stageScale) const { return scale == stageScale && !pixmap.isNull(); }
    // An empty, transparent picture for the area at the scale, ready to be painted on.
    static QImage canvas(const QRectF& area, qreal scale);
    void draw(QPainter* painter) const;
};

} // namespace platform
