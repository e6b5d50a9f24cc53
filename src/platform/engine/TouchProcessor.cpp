/*
 * Sends each touch along the chain of objects found under it when it began. The start records that
 * chain, later phases reuse it with new positions, and the end removes the record only after the
 * dispatch, so that listeners can still read the claim during the last event.
 */
#include "platform/engine/TouchProcessor.h"

#include "platform/engine/Stage.h"
#include "platform/engine/TouchEvent.h"

#include <QVarLengthArray>

namespace platform {

void TouchProcessor::process(int id, TouchPhase phase, const QPointF& position, qint64 timestamp)
{
    if (phase == TouchPhase::Began) {
        State state;
        for (DisplayObject* object = mStage->hitTest(position); object; object = object->parentObject())
            state.way.append(object);
        state.start = state.last = position;
        mTouches.insert(id, state);
    }
    // A move or an end without a recorded start is dropped here.
    auto it = mTouches.find(id);
    if (it == mTouches.end())
        return;
    const Touch touch{id, phase, position, it->last, it->start, timestamp};
    it->last = position;
    // A local copy, because a listener could change the table through process() during the
    // dispatch. Objects destroyed or disposed since the start are left out.
    QVarLengthArray<EventDispatcher*, 32> way;
    for (const QPointer<DisplayObject>& object : std::as_const(it->way))
        if (object && !object->isDisposed())
            way.append(object);
    if (!way.isEmpty()) {
        TouchEvent event(touch, this);
        way.front()->dispatchEventAlong(event, std::span(way).subspan(1));
    }
    if (phase == TouchPhase::Ended)
        mTouches.remove(id);
}

void TouchProcessor::claim(int id, DisplayObject* claimer)
{
    auto it = mTouches.find(id);
    // The first claimer keeps the touch; another can take it only once the first has been
    // destroyed.
    if (it != mTouches.end() && !it->claimer)
        it->claimer = claimer;
}

DisplayObject* TouchProcessor::claimedBy(int id) const
{
    auto it = mTouches.constFind(id);
    return it == mTouches.constEnd() ? nullptr : it->claimer.data();
}

} // namespace platform
