/*
 * Follows one touch from its start to its end and dispatches TRIGGERED on the target if it still
 * counts as a tap. A start inside the zone stores the touch's id, and later events are matched
 * against that id, so a second finger is ignored meanwhile.
 */
#include "platform/engine/TapRecognizer.h"

#include "platform/engine/DisplayObject.h"
#include "platform/engine/TouchEvent.h"

namespace platform {

TapRecognizer::TapRecognizer(DisplayObject* target) : QObject(target), mTarget(target)
{
    target->addEventListener(Event::TOUCH, this, &TapRecognizer::touchHandler);
}

void TapRecognizer::touchHandler(TouchEvent& event)
{
    if (!mTarget)
        return;
    if (event.phase() == TouchPhase::Began) {
        if (mTouchId < 0 && inZone(event))
            mTouchId = event.id();
        return;
    }
    if (event.id() != mTouchId || event.phase() != TouchPhase::Ended)
        return;
    // Freed before the checks below, so that a touch refused by them still leaves the recognizer
    // ready for the next one.
    mTouchId = -1;
    DisplayObject* claimer = event.claimedBy();
    if ((claimer && claimer != mTarget) || !mTarget->isEnabled() || !event.isOver(mTarget) || !inZone(event))
        return;
    mTarget->dispatchEventWith(Event::TRIGGERED);
}

bool TapRecognizer::inZone(const TouchEvent& event) const
{
    return !mZone || mZone(event.location(mTarget));
}

} // namespace platform
