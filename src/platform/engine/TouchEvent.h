#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Touch.h"

namespace platform {

class DisplayObject;
class TouchProcessor;

// A touch reaching the object it began on, bubbling up the display tree. A container that
// turns the touch into a drag (a scroller, a drawer) claims it; tap recognisers then ignore it.
class TouchEvent : public Event
{
public:
    TouchEvent(const Touch& touch, TouchProcessor* processor);

    const Touch& touch() const { return mTouch; }
    int id() const { return mTouch.id; }
    TouchPhase phase() const { return mTouch.phase; }
    // The touch's position in the coordinates of the object (the stage's when null).
    QPointF location(const DisplayObject* space = nullptr) const;
    // The touch lies over the object or one of its children now, as the stage's hit test finds.
    bool isOver(const DisplayObject* object) const;

    void claim(DisplayObject* claimer);
    DisplayObject* claimedBy() const;

private:
    Touch mTouch;
    TouchProcessor* mProcessor;
};

} // namespace platform
