#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

namespace platform {

// A picture made for one resolution (pixels per point) and the spot it covers, in the
// coordinates of the object that shows it. Drawn one picture pixel per device pixel at a
// whole pixel when the painter's scale matches, which is both the cheapest and the
// crispest way; stretched into its spot otherwise.
struct PixelPicture
{
    // A part of the picture and where it lies, in the picture's pixels.
    struct Piece
    {
        QPoint at;
        QPixmap pixmap;
    };

    // Paints in points, from the area's corner.
    using Painting = std::function<void(QPainter&)>;

    // The area at the scale, painted whole, or with the pixels of the hole left out: only the
    // bands round it get pixels of their own.
    static PixelPicture paint(const QRectF& area, qreal scale, const Painting& painting,
                              const QRect& hole = {});

    std::vector<Piece> pieces;
    QRectF area;
    qreal scale = 0;

    bool isValidFor(qreal stageScale) const { return scale > 0 && scale == stageScale; }
    void draw(QPainter* painter) const;
};

} // namespace platform
