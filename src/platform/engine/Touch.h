#pragma once

#include "platform/engine/TouchPhase.h"

#include <QPointF>

namespace platform {

// One finger (or the mouse, id 0) in one phase, in stage points. The timestamp is the input
// event's, in milliseconds; 0 when the event had none.
struct Touch
{
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    QPointF previousPosition;
    QPointF startPosition;
    qint64 timestamp = 0;
};

} // namespace platform
