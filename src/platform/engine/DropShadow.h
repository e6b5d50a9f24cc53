#pragma once

#include <QColor>
#include <QtMath>

namespace platform {

// A soft shadow under an object and its children. Distance and blur are in points; the angle
// is in radians, 0 pointing right and pi/2 down.
struct DropShadow
{
    qreal distance = 4;
    qreal angle = M_PI / 4;
    QRgb color = 0x000000;
    qreal alpha = 0.5;
    qreal blur = 1;

    bool operator==(const DropShadow&) const = default;
};

} // namespace platform
