#include "platform/toolkit/Scroller.h"

#include "platform/engine/Animatable.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/TouchEvent.h"

#include <QEasingCurve>

#include <cmath>

namespace platform {

namespace {

// Points a touch must move along a scrollable direction before it becomes a drag.
constexpr qreal DRAG_START_DISTANCE = 8;
// How much of the finger's way past an edge the content follows.
constexpr qreal EDGE_RESISTANCE = 0.5;
// Moves of the last this many milliseconds give the speed at release.
constexpr qint64 VELOCITY_WINDOW = 100;
// Below this speed (points per millisecond) a release does not glide.
constexpr qreal SLOWEST_GLIDE = 0.05;
constexpr double ELASTIC_RETURN_SECONDS = 0.5;
// A wheel turn that leaves a pager or a wheel of rows between two comes to rest in this time.
constexpr double WHEEL_SETTLE_SECONDS = 0.2;
constexpr double LONGEST_GLIDE_SECONDS = 2.5;

// Moves a scroller to a target position on the frame clock, slowing down towards it.
class Glide : public Animatable
{
public:
    Glide(Scroller* scroller, QPointF from, QPointF to, double seconds, std::function<void(QPointF)> move,
          std::function<void()> done)
        : Animatable(scroller), mFrom(from), mTo(to), mSeconds(seconds), mMove(std::move(move)),
          mDone(std::move(done))
    {
    }

protected:
    void advanceTime(double seconds) override
    {
        mElapsed += seconds;
        const double progress = mSeconds > 0 ? std::min(1.0, mElapsed / mSeconds) : 1.0;
        const double eased = mCurve.valueForProgress(progress);
        mMove(progress >= 1 ? mTo : mFrom + (mTo - mFrom) * eased);
        if (progress < 1 || !isActive())
            return;
        finish();
        mDone();
    }

private:
    QPointF mFrom, mTo;
    double mSeconds;
    double mElapsed = 0;
    QEasingCurve mCurve{QEasingCurve::OutCubic};
    std::function<void(QPointF)> mMove;
    std::function<void()> mDone;
};

} // namespace

StyleProviderSlot& Scroller::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Scroller::Scroller()
{
    setClipsChildren(true);
    addEventListener(Event::TOUCH, this, &Scroller::touchHandler);
    addEventListener(Event::WHEEL, this, &Scroller::wheelHandler);
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy policy)
{
    mHorizontalPolicy = policy;
    invalidate(Invalidation::Scroll);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy policy)
{
    mVerticalPolicy = policy;
    invalidate(Invalidation::Scroll);
}

void Scroller::setHasElasticEdges(bool elastic)
{
    mElasticEdges = elastic;
}

void Scroller::setDecelerationRate(qreal rate)
{
    mDecelerationRate = std::clamp<qreal>(rate, 0.5, 0.9999);
}

bool Scroller::scrolls(Qt::Orientation orientation) const
{
    return (orientation == Qt::Horizontal ? mHorizontalPolicy : mVerticalPolicy) != ScrollPolicy::Off;
}

bool Scroller::canScroll(Qt::Orientation orientation) const
{
    const ScrollPolicy policy = orientation == Qt::Horizontal ? mHorizontalPolicy : mVerticalPolicy;
    const qreal max =
        orientation == Qt::Horizontal ? maxHorizontalScrollPosition() : maxVerticalScrollPosition();
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && max > 0);
}

qreal Scroller::maxHorizontalScrollPosition() const
{
    return scrolls(Qt::Horizontal) ? std::max<qreal>(0, mContentSize.width() - visibleSize().width()) : 0;
}

qreal Scroller::maxVerticalScrollPosition() const
{
    return scrolls(Qt::Vertical) ? std::max<qreal>(0, mContentSize.height() - visibleSize().height()) : 0;
}

QPointF Scroller::clamped(const QPointF& position) const
{
    return QPointF(std::clamp<qreal>(position.x(), 0, maxHorizontalScrollPosition()),
                   std::clamp<qreal>(position.y(), 0, maxVerticalScrollPosition()));
}

void Scroller::setHorizontalScrollPosition(qreal position)
{
    jumpTo(clamped(QPointF(position, mPosition.y())));
}

void Scroller::setVerticalScrollPosition(qreal position)
{
    jumpTo(clamped(QPointF(mPosition.x(), position)));
}

void Scroller::scrollToPosition(qreal horizontal, qreal vertical, double seconds)
{
    const QPointF target = clamped(QPointF(horizontal, vertical));
    if (seconds <= 0) {
        jumpTo(target);
        return;
    }
    stopScrolling();
    beginScrolling();
    glideTo(target, seconds);
}

void Scroller::jumpTo(const QPointF& position)
{
    mGlide.cancel();
    moveTo(position);
    if (mDragging) {
        // A finger on the content drags it on from here.
        mTouchStart = mSamples.back().position;
        mPositionAtDragStart = mPosition;
    } else if (mScrolling) {
        endScrolling();
    }
}

void Scroller::stopScrolling()
{
    letGo();
    if (mScrolling)
        endScrolling();
}

void Scroller::letGo()
{
    mGlide.cancel();
    mDragging = false;
    mTouchId = -1;
}

QPointF Scroller::glideTarget(const QPointF& natural, const QPointF& velocity) const
{
    Q_UNUSED(velocity);
    return natural;
}

void Scroller::moveTo(const QPointF& position)
{
    if (mViewPort)
        mViewPort->setPos(paddings().left() - position.x(), paddings().top() - position.y());
    if (position == mPosition)
        return;
    mPosition = position;
    scrollPositionChanged();
    dispatchEventWith(Event::SCROLL);
}

void Scroller::setViewPort(DisplayObject* viewPort)
{
    if (mViewPort == viewPort)
        return;
    if (mViewPort)
        removeRawChild(mViewPort, true);
    mViewPort = viewPort;
    if (viewPort)
        addRawChildAt(viewPort, numRawChildren());
    invalidate(Invalidation::Layout);
}

void Scroller::draw()
{
    const qreal sidePads = paddings().left() + paddings().right();
    const qreal upDownPads = paddings().top() + paddings().bottom();
    const qreal givenWidth = std::isnan(explicitWidth()) ? NAN : explicitWidth() - sidePads;
    const qreal givenHeight = std::isnan(explicitHeight()) ? NAN : explicitHeight() - upDownPads;
    QSizeF content = layoutViewPort(givenWidth, givenHeight);
    saveMeasurements(content.width() + sidePads, content.height() + upDownPads);
    const QSizeF visible = visibleSize();
    if (visible.width() != givenWidth || visible.height() != givenHeight)
        content = layoutViewPort(visible.width(), visible.height());
    mContentSize = content;
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());
    moveTo(mScrolling ? mPosition : clamped(mPosition));
}

void Scroller::touchHandler(TouchEvent& event)
{
    DisplayObject* claimer = event.claimedBy();
    if (claimer && claimer != this) {
        if (event.id() == mTouchId && !mDragging)
            mTouchId = -1;
        return;
    }
    const Touch& touch = event.touch();
    switch (event.phase()) {
    case TouchPhase::Began:
        if (mTouchId >= 0)
            return;
        mTouchId = touch.id;
        mTouchStart = touch.position;
        mSamples = {{touch.timestamp, touch.position}};
        if (mGlide.isActive()) {
            // A touch that stops a glide is no tap on the content, and may drag on at once.
            mGlide.cancel();
            event.claim(this);
            mDragging = true;
            mPositionAtDragStart = mPosition;
        }
        break;
    case TouchPhase::Moved: {
        if (touch.id != mTouchId)
            return;
        const QPointF moved = touch.position - mTouchStart;
        if (!mDragging && ((canScroll(Qt::Horizontal) && std::abs(moved.x()) > DRAG_START_DISTANCE) ||
                           (canScroll(Qt::Vertical) && std::abs(moved.y()) > DRAG_START_DISTANCE))) {
            mDragging = true;
            mTouchStart = touch.position;
            mPositionAtDragStart = mPosition;
            event.claim(this);
            beginScrolling();
        }
        mSamples.push_back({touch.timestamp, touch.position});
        while (mSamples.size() > 2 && mSamples.back().time - mSamples.front().time > VELOCITY_WINDOW)
            mSamples.pop_front();
        if (mDragging)
            drag(touch.position);
        break;
    }
    case TouchPhase::Ended:
        if (touch.id != mTouchId)
            return;
        mTouchId = -1;
        if (mDragging)
            release();
        break;
    }
}

void Scroller::drag(const QPointF& touchPosition)
{
    const QPointF moved = touchPosition - mTouchStart;
    QPointF target(canScroll(Qt::Horizontal) ? mPositionAtDragStart.x() - moved.x() : mPosition.x(),
                   canScroll(Qt::Vertical) ? mPositionAtDragStart.y() - moved.y() : mPosition.y());
    const QPointF inside = clamped(target);
    target = mElasticEdges ? inside + (target - inside) * EDGE_RESISTANCE : inside;
    moveTo(target);
}

QPointF Scroller::velocity() const
{
    if (mSamples.size() < 2)
        return {};
    const qint64 time = mSamples.back().time - mSamples.front().time;
    if (time <= 0)
        return {};
    // The content moves against the finger.
    return -(mSamples.back().position - mSamples.front().position) / qreal(time);
}

void Scroller::release()
{
    mDragging = false;
    beginScrolling();
    const QPointF speed = velocity();
    const QPointF inside = clamped(mPosition);
    const qreal fastest = std::max(std::abs(speed.x()), std::abs(speed.y()));
    if (inside != mPosition || fastest < SLOWEST_GLIDE) {
        // Back from beyond an edge, or a drag that ends at rest; a pager still goes to a page.
        glideTo(clamped(glideTarget(inside, {})), ELASTIC_RETURN_SECONDS);
        return;
    }
    // The speed falls by the rate each millisecond: the glide lasts until it is below the
    // slowest one and covers speed * (1 - rate^t) / -ln(rate).
    const qreal logRate = std::log(mDecelerationRate);
    const qreal milliseconds = std::log(SLOWEST_GLIDE / fastest) / logRate;
    const qreal reach = (1 - std::pow(mDecelerationRate, milliseconds)) / -logRate;
    const QPointF target = clamped(glideTarget(clamped(mPosition + speed * reach), speed));
    glideTo(target, std::min(LONGEST_GLIDE_SECONDS, milliseconds / 1000));
}

void Scroller::glideTo(const QPointF& target, double seconds)
{
    if (target == mPosition) {
        endScrolling();
        return;
    }
    auto glide = std::make_shared<Glide>(
        this, mPosition, target, seconds, [this](QPointF position) { moveTo(position); },
        [this] { endScrolling(); });
    mGlide = FrameClock::instance().add(glide);
}

void Scroller::beginScrolling()
{
    if (mScrolling)
        return;
    mScrolling = true;
    dispatchEventWith(Event::SCROLL_START);
}

void Scroller::endScrolling()
{
    if (!mScrolling)
        return;
    mScrolling = false;
    dispatchEventWith(Event::SCROLL_COMPLETE);
}

void Scroller::wheelHandler(Event& event)
{
    const QPointF target = clamped(mPosition + event.data().toPointF());
    if (target == mPosition)
        return;
    event.stopPropagation();
    // A notch that comes while the one before settles goes on with the same turn.
    letGo();
    beginScrolling();
    moveTo(target);
    // A pager or a wheel of rows comes to rest on a page or a row, as after a drag.
    glideTo(clamped(glideTarget(target, {})), WHEEL_SETTLE_SECONDS);
}

} // namespace platform
