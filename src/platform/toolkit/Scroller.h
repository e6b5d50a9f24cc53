#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/ScrollPolicy.h"

#include <deque>

namespace platform {

class TouchEvent;

// A control that shows part of a larger view port and scrolls it by drags, by the mouse wheel
// and by code. A touch that moves more than a few points along a scrollable direction becomes
// a drag and is claimed, so taps of the content do not fire; let go with speed, the content
// glides on and slows down on the frame clock. Edges stretch while dragged when elastic (and
// spring back on release), and the content is clipped to the scroller unless switched off.
// The scroller takes touches and the wheel on its whole box, between and beside its content's
// children too. The view port lies inside the paddings; its size is the content's size. Sends
// SCROLL_START when a drag, a glide or a wheel turn begins, SCROLL on every move and
// SCROLL_COMPLETE when it comes to rest.
//
// Subclasses provide the view port: set it with setViewPort() and size it in layoutViewPort().
class Scroller : public Control
{
    Q_OBJECT
    Q_PROPERTY(qreal horizontalScrollPosition READ horizontalScrollPosition WRITE setHorizontalScrollPosition)
    Q_PROPERTY(qreal verticalScrollPosition READ verticalScrollPosition WRITE setVerticalScrollPosition)
public:
    static StyleProviderSlot& globalStyleProvider();

    Scroller();

    ScrollPolicy horizontalScrollPolicy() const { return mHorizontalPolicy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    ScrollPolicy verticalScrollPolicy() const { return mVerticalPolicy; }
    void setVerticalScrollPolicy(ScrollPolicy policy);
    bool hasElasticEdges() const { return mElasticEdges; }
    void setHasElasticEdges(bool elastic);
    bool clipContent() const { return clipsChildren(); }
    void setClipContent(bool clip) { setClipsChildren(clip); }
    // The share of its speed a gliding list keeps each millisecond (0.998 normal, 0.99 fast).
    qreal decelerationRate() const { return mDecelerationRate; }
    void setDecelerationRate(qreal rate);

    qreal horizontalScrollPosition() const { return mPosition.x(); }
    qreal verticalScrollPosition() const { return mPosition.y(); }
    // Setting a position stops a glide and keeps the position within the content; a finger that
    // drags the content drags it on from there.
    void setHorizontalScrollPosition(qreal position);
    void setVerticalScrollPosition(qreal position);
    qreal maxHorizontalScrollPosition() const;
    qreal maxVerticalScrollPosition() const;
    // Glides to the position in the given time, taking the content from a finger that drags it
    // (at once for 0, as setting a position).
    void scrollToPosition(qreal horizontal, qreal vertical, double seconds = 0);
    void stopScrolling();
    bool isScrolling() const { return mScrolling; }

    DisplayObject* backgroundSkin() const { return mBackgroundSkin; }
    void setBackgroundSkin(DisplayObject* skin) { replaceSkin(mBackgroundSkin, skin); }

    // The size of the view port's visible area.
    QSizeF visibleSize() const { return contentBox().size(); }

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void setViewPort(DisplayObject* viewPort);
    DisplayObject* viewPort() const { return mViewPort; }
    // Lays the view port out for a visible area (NaN where the scroller measures itself) and
    // gives the content's size, at least the visible one.
    virtual QSizeF layoutViewPort(qreal visibleWidth, qreal visibleHeight) = 0;
    // The positions changed (virtual lists make the items that came into view).
    virtual void scrollPositionChanged() {}
    // Where a glide that would end at the natural position comes to rest (a pager rounds it
    // to a page); velocity in points per millisecond.
    virtual QPointF glideTarget(const QPointF& natural, const QPointF& velocity) const;

    void draw() override;
    bool hitsOwnArea() const override { return true; }

private:
    struct Sample
    {
        qint64 time;
        QPointF position;
    };

    void touchHandler(TouchEvent& event);
    void wheelHandler(Event& event);
    void drag(const QPointF& touchPosition);
    void release();
    void glideTo(const QPointF& target, double seconds);
    void jumpTo(const QPointF& position);
    // Stops a glide and forgets the touch it follows, without coming to rest.
    void letGo();
    QPointF velocity() const;
    void beginScrolling();
    void endScrolling();
    void moveTo(const QPointF& position);
    QPointF clamped(const QPointF& position) const;
    bool scrolls(Qt::Orientation orientation) const;
    bool canScroll(Qt::Orientation orientation) const;

    ScrollPolicy mHorizontalPolicy = ScrollPolicy::Auto;
    ScrollPolicy mVerticalPolicy = ScrollPolicy::Auto;
    bool mElasticEdges = true;
    qreal mDecelerationRate = 0.998;
    QPointer<DisplayObject> mViewPort;
    QPointer<DisplayObject> mBackgroundSkin;
    QSizeF mContentSize;
    QPointF mPosition;
    int mTouchId = -1;
    bool mDragging = false;
    bool mScrolling = false;
    QPointF mTouchStart;
    QPointF mPositionAtDragStart;
    std::deque<Sample> mSamples;
    AnimationHandle mGlide;
};

} // namespace platform
