#pragma once

#include "platform/engine/Touch.h"

#include <deque>

namespace platform {

class TouchEvent;

// Follows one touch on a container and tells when it turns into a sideways drag: once it has
// moved further than START_DISTANCE, more sideways than up or down. Gives how far the touch
// has moved since it began and how fast it moved over its last 100 ms. A touch that another
// object claims (a scroller) is dropped.
class HorizontalDrag
{
public:
    // A twenty-fifth of an inch, at 160 points an inch.
    static constexpr qreal START_DISTANCE = 6.4;
    static constexpr qreal POINTS_PER_INCH = 160;

    enum class Step
    {
        None,
        // The touch has just become a drag; the owner claims it or calls reset().
        Started,
        // The drag moved on.
        Moved,
        // The dragging touch ended; offset and velocity tell where and how fast.
        Released,
        // A followed touch ended without becoming a drag.
        Tapped,
    };

    // Takes a touch event that reached the owner; a touch that begins is followed when
    // canBegin is true and no other touch is followed.
    Step handle(TouchEvent& event, bool canBegin);
    void reset();

    bool isDragging() const { return mDragging; }
    qreal offset() const { return mLast.x() - mStart.x(); }
    // Points per second, positive to the right; 0 without timestamps.
    qreal velocity() const;

private:
    struct Sample
    {
        qint64 time;
        qreal x;
    };

    void sample(const Touch& touch);

    int mTouchId = -1;
    bool mDragging = false;
    QPointF mStart;
    QPointF mLast;
    std::deque<Sample> mSamples;
};

} // namespace platform
