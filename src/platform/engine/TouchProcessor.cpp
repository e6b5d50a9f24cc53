#include "platform/engine/TouchProcessor.h"

#include "platform/engine/Stage.h"
#include "platform/engine/TouchEvent.h"

namespace platform {

void TouchProcessor::process(int id, TouchPhase phase, const QPointF& position, qint64 timestamp)
{
    if (phase == TouchPhase::Began) {
        State state;
        state.target = mStage->hitTest(position);
        state.start = state.last = position;
        mTouches.insert(id, state);
    }
    auto it = mTouches.find(id);
    if (it == mTouches.end())
        return;
    const Touch touch{id, phase, position, it->last, it->start, timestamp};
    it->last = position;
    QPointer<DisplayObject> target = it->target;
    if (target && !target->isDisposed()) {
        TouchEvent event(touch, this);
        target->dispatchEvent(event);
    }
    if (phase == TouchPhase::Ended)
        mTouches.remove(id);
}

void TouchProcessor::claim(int id, DisplayObject* claimer)
{
    auto it = mTouches.find(id);
    if (it != mTouches.end() && !it->claimer)
        it->claimer = claimer;
}

DisplayObject* TouchProcessor::claimedBy(int id) const
{
    auto it = mTouches.constFind(id);
    return it == mTouches.constEnd() ? nullptr : it->claimer.data();
}

} // namespace platform
