#pragma once

#include <QtGlobal>

#include <limits>

namespace platform {

// The room a container gives its layout: an explicit size when it has one (NaN otherwise),
// and the limits of a size it measures itself.
struct LayoutBounds
{
    qreal explicitWidth = std::numeric_limits<qreal>::quiet_NaN();
    qreal explicitHeight = std::numeric_limits<qreal>::quiet_NaN();
    qreal minWidth = 0;
    qreal minHeight = 0;
    qreal maxWidth = std::numeric_limits<qreal>::infinity();
    qreal maxHeight = std::numeric_limits<qreal>::infinity();
};

} // namespace platform
