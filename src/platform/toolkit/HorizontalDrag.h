#pragma once

#include "platform/engine/Touch.h"

#include <deque>

namespace platform {

// Follows one touch and tells when it turns into a sideways drag: once it has moved further
// than START_DISTANCE, more sideways than up or down. Gives how far the touch has moved since
// it began and how fast it moved over its last 100 ms.
class HorizontalDrag
{
public:
    // A twenty-fifth of an inch, at 160 points an inch.
    static constexpr qreal START_DISTANCE = 6.4;
    static constexpr qreal POINTS_PER_INCH = 160;

    bool isTracking() const { return mTouchId >= 0; }
    bool isTracking(int touchId) const { return mTouchId >= 0 && touchId == mTouchId; }
    bool isDragging() const { return mDragging; }

    void begin(const Touch& touch);
    // Takes a move or the end of the touch; true when this one starts the drag.
    bool follow(const Touch& touch);
    void reset();

    qreal offset() const { return mLast.x() - mStart.x(); }
    // Points per second, positive to the right; 0 without timestamps.
    qreal velocity() const;

private:
    struct Sample
    {
        qint64 time;
        qreal x;
    };

    int mTouchId = -1;
    bool mDragging = false;
    QPointF mStart;
    QPointF mLast;
    std::deque<Sample> mSamples;
};

} // namespace platform
