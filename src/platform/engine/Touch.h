#pragma once

#include "platform/engine/TouchPhase.h"

#include <QPointF>

namespace platform {

// One finger (or the mouse, id 0) in one phase, in stage points.
struct Touch
{
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    QPointF previousPosition;
    QPointF startPosition;
};

} // namespace platform
