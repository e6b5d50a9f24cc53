/*
 * Turns the touch events of an owner into the steps of one sideways drag. A touch is followed from
 * its beginning by its id, each move is sampled, and the distance from the start decides when it
 * becomes a drag; other touches give no step meanwhile.
 */
#include "platform/toolkit/HorizontalDrag.h"

#include "platform/engine/DisplayObject.h"
#include "platform/engine/TouchEvent.h"

#include <cmath>

namespace platform {

namespace {
constexpr qint64 VELOCITY_WINDOW_MS = 100;
}

HorizontalDrag::Step HorizontalDrag::handle(TouchEvent& event, bool canBegin)
{
    const Touch& touch = event.touch();
    const bool followed = mTouchId >= 0 && touch.id == mTouchId;
    if (event.claimedBy() && event.claimedBy() != event.currentTarget()) {
        // A touch claimed by another object before it became a drag is forgotten, so its end is
        // not told as a tap.
        if (followed && !mDragging)
            reset();
        return Step::None;
    }
    switch (touch.phase) {
    case TouchPhase::Began:
        if (mTouchId >= 0 || !canBegin)
            return Step::None;
        mTouchId = touch.id;
        mDragging = false;
        mStart = mLast = touch.position;
        mSamples.clear();
        sample(touch);
        return Step::None;
    case TouchPhase::Moved: {
        if (!followed)
            return Step::None;
        sample(touch);
        if (mDragging)
            return Step::Moved;
        const QPointF moved = mLast - mStart;
        // A move of (7, 3) starts the drag; (7, 9) does not, but the touch stays followed and may
        // still become one later.
        mDragging = std::abs(moved.x()) > START_DISTANCE && std::abs(moved.x()) > std::abs(moved.y());
        return mDragging ? Step::Started : Step::None;
    }
    case TouchPhase::Ended: {
        if (!followed)
            return Step::None;
        sample(touch);
        const bool dragged = mDragging;
        // The start, the last position and the samples stay, so the owner can read offset() and
        // velocity() after Released.
        mTouchId = -1;
        mDragging = false;
        return dragged ? Step::Released : Step::Tapped;
    }
    }
    return Step::None;
}

void HorizontalDrag::reset()
{
    mTouchId = -1;
    mDragging = false;
    mSamples.clear();
}

void HorizontalDrag::sample(const Touch& touch)
{
    mLast = touch.position;
    mSamples.push_back({touch.timestamp, touch.position.x()});
    // At least two samples stay however old they are, since velocity() needs a pair.
    while (mSamples.size() > 2 && mSamples.back().time - mSamples.front().time > VELOCITY_WINDOW_MS)
        mSamples.pop_front();
}

qreal HorizontalDrag::velocity() const
{
    if (mSamples.size() < 2)
        return 0;
    const qint64 time = mSamples.back().time - mSamples.front().time;
    // Thirty points to the right in 100 ms give 300. Samples with equal times give 0 instead of a
    // division by zero.
    return time > 0 ? (mSamples.back().x - mSamples.front().x) * 1000 / qreal(time) : 0;
}

} // namespace platform
