/*
 * Slides a drawer in from the left over the content. mPosition, from 0 (closed) to 1 (open), says
 * where the drawer is, and mOpen which end it belongs at. Drags and animations change the
 * position, and placeDrawer() turns it into the drawer's x and the overlay's alpha. A released
 * drag and a tap on the overlay both go through setLeftDrawerOpen(), and moveDrawerTo() ends a
 * move by setting the back key's handler and sending OPEN or CLOSE.
 */
#include "platform/toolkit/Drawers.h"

#include "platform/engine/TouchEvent.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/DeviceKeyHandlers.h"
#include "platform/toolkit/FillingSize.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/StackScreenNavigator.h"

namespace platform {

StyleProviderSlot& Drawers::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Drawers::Drawers() : mKeys(new DeviceKeyHandlers(this))
{
    addEventListener(Event::TOUCH, this, &Drawers::touchHandler);
    setOverlaySkin(Quad::veil());
}

void Drawers::setContent(DisplayObject* content)
{
    if (content == mContent)
        return;
    detachToggleSource();
    if (mContent) {
        mContent->removeEventListeners(Event::CHANGE, this);
        removeRawChild(mContent);
    }
    mContent = content;
    if (content) {
        addRawChildAt(content, 0);
        // A navigator's active screen is the toggle source, so the listener has to move along
        // whenever the navigator reports a change.
        if (qobject_cast<StackScreenNavigator*>(content))
            content->addEventListener(Event::CHANGE, this, [this](Event&) { attachToggleSource(); });
    }
    attachToggleSource();
    invalidate(Invalidation::Layout);
}

void Drawers::setLeftDrawer(DisplayObject* drawer)
{
    if (drawer == mLeftDrawer)
        return;
    if (mLeftDrawer)
        removeRawChild(mLeftDrawer);
    mLeftDrawer = drawer;
    if (drawer)
        addRawChildAt(drawer, numRawChildren());
    placeDrawer();
    invalidate(Invalidation::Layout);
}

void Drawers::setLeftDrawerToggleEventType(const QString& type)
{
    // Must come before the new type is stored, since the old type is needed to take the listener
    // off.
    detachToggleSource();
    mToggleEventType = type;
    attachToggleSource();
}

void Drawers::setOverlaySkin(DisplayObject* skin)
{
    if (skin == mOverlaySkin)
        return;
    if (mOverlaySkin)
        removeRawChild(mOverlaySkin, true);
    mOverlaySkin = skin;
    if (skin) {
        // The skin's own alpha is its strength when the drawer is fully open. A skin of 0.5 shows
        // at 0.2 when the position is 0.4.
        mOverlayAlpha = skin->alpha();
        // Right above the content and below a drawer, so that the overlay covers the one but not
        // the other.
        addRawChildAt(skin, mContent ? 1 : 0);
    }
    placeDrawer();
    invalidate(Invalidation::Layout);
}

void Drawers::setLeftDrawerOpen(bool open, bool animated)
{
    if (!mLeftDrawer)
        return;
    mDrag.reset();
    mOpen = open;
    placeDrawer();
    const qreal target = open ? 1 : 0;
    // The time shrinks with the way left: from position 0.75, opening takes a quarter of
    // mToggleDuration. A drawer already at its target takes 0 seconds, and its event is still
    // sent.
    moveDrawerTo(target, animated ? mToggleDuration * std::abs(target - mPosition) : 0);
}

void Drawers::setLeftDrawerPosition(qreal position)
{
    mPosition = std::clamp<qreal>(position, 0, 1);
    placeDrawer();
}

void Drawers::restyle()
{
    // Goes back to the plain veil first, so the provider starts from the default and may replace
    // it.
    setOverlaySkin(Quad::veil());
    if (StyleProvider* provider = styleProvider())
        provider->applyStyles(this);
}

void Drawers::draw()
{
    const QSizeF size = fillingSize(this);
    saveMeasurements(size.width(), size.height());
    if (mContent)
        mContent->setSize(width(), height());
    if (mOverlaySkin)
        mOverlaySkin->setSize(width(), height());
    if (mLeftDrawer) {
        // Brings the drawer up to date before placeDrawer() reads its width.
        mLeftDrawer->validate();
        mLeftDrawer->setHeight(height());
    }
    placeDrawer();
}

void Drawers::attachToggleSource()
{
    // Without this a former screen would keep its listener, and attaching to the same one twice
    // would double it.
    detachToggleSource();
    auto* navigator = qobject_cast<StackScreenNavigator*>(mContent);
    mToggleSource = navigator ? navigator->activeScreen() : mContent.data();
    if (mToggleSource && !mToggleEventType.isEmpty())
        mToggleSource->addEventListener(mToggleEventType, this, [this](Event&) { toggleLeftDrawer(); });
}

void Drawers::detachToggleSource()
{
    if (mToggleSource && !mToggleEventType.isEmpty())
        mToggleSource->removeEventListeners(mToggleEventType, this);
    mToggleSource = nullptr;
}

void Drawers::touchHandler(TouchEvent& event)
{
    if (!mLeftDrawer)
        return;
    const bool onEdge = mapFromScene(event.touch().position).x() <= OPEN_GESTURE_EDGE;
    const bool canBegin = mOpen || (mOpenGesture == OpenGesture::DragContentEdge && onEdge);
    switch (mDrag.handle(event, canBegin)) {
    case HorizontalDrag::Step::Started:
        // Only a drag that moves the drawer the way it can go.
        if ((mDrag.offset() < 0) != mOpen) {
            // A closed drawer can only go right and an open one only left. A drag the other way is
            // dropped before it is claimed.
            mDrag.reset();
            return;
        }
        event.claim(this);
        // A drawer caught in mid-animation follows the finger from where it is; a running
        // animation would pull against the drag.
        mAnimation.cancel();
        mPositionAtDragStart = mPosition;
        dispatchEventWith(BEGIN_INTERACTION);
        dragTo(mDrag.offset());
        break;
    case HorizontalDrag::Step::Moved:
        dragTo(mDrag.offset());
        break;
    case HorizontalDrag::Step::Released:
        release();
        break;
    case HorizontalDrag::Step::Tapped:
        if (mOpen && event.target() == mOverlaySkin)
            setLeftDrawerOpen(false);
        break;
    case HorizontalDrag::Step::None:
        break;
    }
}

void Drawers::dragTo(qreal offset)
{
    // With a drawer 300 wide that starts open at 1, an offset of -60 gives 0.8. A width of 0 moves
    // nothing, which also avoids the division.
    const qreal width = drawerWidth();
    if (width > 0)
        setLeftDrawerPosition(mPositionAtDragStart + offset / width);
}

void Drawers::release()
{
    const qreal inches = mDrag.velocity() / HorizontalDrag::POINTS_PER_INCH;
    // A throw that is fast enough decides by its direction, wherever the drawer is; otherwise the
    // nearer end wins. Let go slowly at 0.2 the drawer closes, but thrown to the right from there
    // it opens.
    const bool open = inches >= MINIMUM_THROW_VELOCITY    ? true
                      : inches <= -MINIMUM_THROW_VELOCITY ? false
                                                          : mPosition >= 0.5;
    // Sent first, so listeners hear the end of the interaction before any OPEN or CLOSE that
    // follows from it.
    dispatchEventWith(END_INTERACTION);
    setLeftDrawerOpen(open);
}

void Drawers::moveDrawerTo(qreal position, double seconds)
{
    auto rest = [this] {
        // Only an open drawer takes the back key. With an empty handler the key goes on to other
        // panels.
        mKeys->setBackHandler(mOpen ? DeviceKeyHandlers::Handler([this] { setLeftDrawerOpen(false); })
                                    : DeviceKeyHandlers::Handler());
        dispatchEventWith(mOpen ? OPEN : CLOSE);
    };
    if (seconds <= 0) {
        // An animation still running would move the drawer away again.
        mAnimation.cancel();
        setLeftDrawerPosition(position);
        rest();
        return;
    }
    mAnimation = Tween::to(this, seconds, {{"leftDrawerPosition", position}},
                           {.easing = QEasingCurve::OutCubic, .onComplete = rest});
}

void Drawers::placeDrawer()
{
    // mOpen shows the drawer from the very start of opening, at position 0, and the position keeps
    // it visible until closing has finished.
    const bool showing = mOpen || mPosition > 0;
    if (mOverlaySkin) {
        mOverlaySkin->setVisible(showing);
        mOverlaySkin->setAlpha(mOverlayAlpha * mPosition);
    }
    if (mLeftDrawer) {
        mLeftDrawer->setVisible(showing);
        // A drawer 300 wide stands at -300 when closed, at -75 at position 0.75 and at 0 when
        // open.
        mLeftDrawer->setX(-drawerWidth() * (1 - mPosition));
    }
}

qreal Drawers::drawerWidth() const
{
    return mLeftDrawer ? mLeftDrawer->bounds().width() : 0;
}

} // namespace platform
