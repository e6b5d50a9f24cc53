#include "platform/toolkit/HorizontalDrag.h"

#include <cmath>

namespace platform {

namespace {
constexpr qint64 VELOCITY_WINDOW_MS = 100;
}

void HorizontalDrag::begin(const Touch& touch)
{
    mTouchId = touch.id;
    mDragging = false;
    mStart = mLast = touch.position;
    mSamples = {{touch.timestamp, touch.position.x()}};
}

bool HorizontalDrag::follow(const Touch& touch)
{
    if (!isTracking(touch.id))
        return false;
    mLast = touch.position;
    mSamples.push_back({touch.timestamp, touch.position.x()});
    while (mSamples.size() > 2 && mSamples.back().time - mSamples.front().time > VELOCITY_WINDOW_MS)
        mSamples.pop_front();
    if (mDragging)
        return false;
    const QPointF moved = mLast - mStart;
    mDragging = std::abs(moved.x()) > START_DISTANCE && std::abs(moved.x()) > std::abs(moved.y());
    return mDragging;
}

void HorizontalDrag::reset()
{
    mTouchId = -1;
    mDragging = false;
    mSamples.clear();
}

qreal HorizontalDrag::velocity() const
{
    if (mSamples.size() < 2)
        return 0;
    const qint64 time = mSamples.back().time - mSamples.front().time;
    return time > 0 ? (mSamples.back().x - mSamples.front().x) * 1000 / qreal(time) : 0;
}

} // namespace platform
