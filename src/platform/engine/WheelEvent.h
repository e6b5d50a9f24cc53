#pragma once

#include "platform/engine/Event.h"

#include <QPointF>

namespace platform {

class DisplayObject;

// A mouse wheel turned over an object (type WHEEL, bubbling). Its data is the distance in
// points (QPointF) that a scroller moves by; the event also knows where the pointer was.
class WheelEvent : public Event
{
public:
    WheelEvent(const QPointF& distance, const QPointF& stagePosition)
        : Event(Event::WHEEL, true, distance), mPosition(stagePosition)
    {
    }

    QPointF distance() const { return data().toPointF(); }
    // The pointer's position in the coordinates of the object (the stage's when null).
    QPointF location(const DisplayObject* space = nullptr) const;

private:
    QPointF mPosition;
};

} // namespace platform
