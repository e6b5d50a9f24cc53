/*
 * Answers a listener's questions about one touch: positions are mapped from the stage's
 * coordinates, hits are tested afresh at each call, and claims are kept by the processor under the
 * touch's id.
 */
#include "platform/engine/TouchEvent.h"

#include "platform/engine/Stage.h"
#include "platform/engine/TouchProcessor.h"

namespace platform {

TouchEvent::TouchEvent(const Touch& touch, TouchProcessor* processor)
    : Event(Event::TOUCH, true), mTouch(touch), mProcessor(processor)
{
}

QPointF TouchEvent::location(const DisplayObject* space) const
{
    return space ? space->mapFromScene(mTouch.position) : mTouch.position;
}

bool TouchEvent::isOver(const DisplayObject* object) const
{
    Stage* stage = object ? object->stage() : nullptr;
    if (!stage)
        return false;
    // An object in front that is not a descendant takes the hit, and the answer is then false.
    for (DisplayObject* hit = stage->hitTest(mTouch.position); hit; hit = hit->parentObject())
        if (hit == object)
            return true;
    return false;
}

void TouchEvent::claim(DisplayObject* claimer)
{
    if (mProcessor)
        mProcessor->claim(mTouch.id, claimer);
}

DisplayObject* TouchEvent::claimedBy() const
{
    return mProcessor ? mProcessor->claimedBy(mTouch.id) : nullptr;
}

} // namespace platform
