/*
 * Changes the active page in two ways that share mTransition. showPage() makes the new page active
 * and sends CHANGE before its animation starts. A swipe runs from touchHandler() through dragTo()
 * and release() to swipeEnded(), and the active page changes only there, if the swipe moved on.
 * Only pages in view are children; bringIn() and takeOut() add and remove them, while mPages keeps
 * the rest. Calls that change pages settle a running transition first.
 */
#include "platform/toolkit/TabNavigator.h"

#include "platform/engine/TouchEvent.h"
#include "platform/toolkit/FillingSize.h"
#include "platform/toolkit/TransitionRun.h"

namespace platform {

TabNavigator::TabNavigator()
{
    addEventListener(Event::TOUCH, this, &TabNavigator::touchHandler);
}

TabNavigator::~TabNavigator()
{
    // The run was given the pages it moves, so it goes before they are deleted.
    mTransition.reset();
    // Pages out of view are no children, so nothing else frees them.
    for (const Page& page : std::as_const(mPages))
        if (page.object && !page.object->parentObject())
            delete page.object.data();
}

void TabNavigator::addPage(const QString& id, DisplayObject* page, ShowHandler onShow)
{
    if (!page)
        return;
    // A page already held under this id is disposed and replaced. Replacing the active page leaves
    // no active id, so the new one is shown below.
    removePage(id);
    mPages.append({id, page, std::move(onShow)});
    if (mActiveId.isEmpty())
        showPage(id);
}

void TabNavigator::removePage(const QString& id)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    // Comes before the comparison with mActiveId, because settling a released swipe can make
    // another page active.
    finishTransition();
    if (id == mActiveId) {
        // Done while the page is still in mPages, as takeOut() finds it by id. No other page
        // becomes active in its place.
        takeOut(id);
        mActiveId.clear();
    }
    const Page page = mPages.takeAt(index);
    if (page.object)
        page.object->dispose();
}

void TabNavigator::removeAllPages()
{
    while (!mPages.isEmpty())
        removePage(mPages.constLast().id);
}

QStringList TabNavigator::pageIds() const
{
    QStringList ids;
    for (const Page& page : mPages)
        ids.append(page.id);
    return ids;
}

DisplayObject* TabNavigator::page(const QString& id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : mPages.at(index).object.data();
}

void TabNavigator::showPage(const QString& id, const ScreenTransition& transition)
{
    // Settled before the lookup, since this can change the active page and its listeners can
    // change the list.
    finishTransition();
    const int index = indexOf(id);
    if (index < 0 || id == mActiveId)
        return;
    const QString previous = mActiveId;
    // The show handler and PAGE_SHOWN listeners still see the previous page as the active one.
    bringIn(mPages.at(index));
    mActiveId = id;
    if (DisplayObject* old = page(previous); old && transition.oldScreenOnTop())
        addChild(old);
    mTransition = std::make_unique<TransitionRun>(transition, page(previous), page(id), width());
    const TransitionRun* run = mTransition.get();
    dispatchEventWith(Event::CHANGE);
    if (mTransition.get() != run)
        return;
    // The previous page stays a child until the callback, so it can be seen during the slide. Its
    // id is captured by value because mActiveId already names the new page.
    mTransition->animateTo(1, transition.duration, [this, previous] {
        mTransition.reset();
        takeOut(previous);
        dispatchEventWith(TRANSITION_COMPLETE);
    });
}

int TabNavigator::selectedIndex() const
{
    return indexOf(mActiveId);
}

void TabNavigator::setSelectedIndex(int index, const ScreenTransition& transition)
{
    if (index >= 0 && index < mPages.size())
        showPage(mPages.at(index).id, transition);
}

bool TabNavigator::isTransitionActive() const
{
    return mTransition && !mTransition->transition().isImmediate();
}

void TabNavigator::dispose()
{
    mTransition.reset();
    // Emptied first, so lookups made while the pages are being disposed find nothing, and the
    // destructor has none left to free.
    const QList<Page> pages = std::exchange(mPages, {});
    for (const Page& page : pages)
        if (page.object)
            page.object->dispose();
    Control::dispose();
}

void TabNavigator::draw()
{
    const QSizeF size = fillingSize(this);
    saveMeasurements(size.width(), size.height());
    // Pages out of view are not children and are missed here; bringIn() sizes them when they are
    // shown.
    for (DisplayObject* page : rawChildren())
        page->setSize(width(), height());
}

int TabNavigator::indexOf(const QString& id) const
{
    // An empty id stands for no page. This makes selectedIndex() -1 and takeOut() do nothing when
    // there is no active or incoming page.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < mPages.size(); ++i)
        if (mPages.at(i).id == id)
            return i;
    return -1;
}

void TabNavigator::bringIn(const Page& page)
{
    if (!page.object)
        return;
    if (page.onShow)
        page.onShow(page.object);
    page.object->setSize(width(), height());
    addChild(page.object);
    dispatchEventWith(PAGE_SHOWN, false, page.id);
}

void TabNavigator::takeOut(const QString& id)
{
    DisplayObject* object = page(id);
    // A page that is not in view is left alone, so PAGE_HIDDEN goes out only for one that was
    // really removed. The page is kept for its next showing.
    if (!object || object->parentObject() != this)
        return;
    removeChild(object);
    dispatchEventWith(PAGE_HIDDEN, false, id);
}

void TabNavigator::finishTransition()
{
    if (!mTransition)
        return;
    if (mTransition->isAnimating()) {
        mTransition->finishNow();
        return;
    }
    // A swipe still under the finger goes back.
    mDrag.reset();
    swipeEnded(false);
}

void TabNavigator::touchHandler(TouchEvent& event)
{
    const bool canBegin = mSwipeEnabled && mPages.size() > 1 && !mActiveId.isEmpty();
    // A touch that lands during an animation ends it, so that a new drag starts from settled
    // pages.
    if (canBegin && event.phase() == TouchPhase::Began && mTransition && mTransition->isAnimating())
        mTransition->finishNow();
    switch (mDrag.handle(event, canBegin)) {
    case HorizontalDrag::Step::Started: {
        // Only towards a neighbour; otherwise the touch is left to whoever wants it.
        const int index = selectedIndex();
        // With three pages and the last one active, a drag to the left gives 2 + 1 >= 3 and is
        // dropped; on the first page a drag to the right is.
        if (mDrag.offset() < 0 ? index + 1 >= mPages.size() : index <= 0) {
            mDrag.reset();
            return;
        }
        event.claim(this);
        dispatchEventWith(DRAG_START);
        dragTo(mDrag.offset());
        break;
    }
    case HorizontalDrag::Step::Moved:
        dragTo(mDrag.offset());
        break;
    case HorizontalDrag::Step::Released:
        release();
        break;
    case HorizontalDrag::Step::Tapped:
    case HorizontalDrag::Step::None:
        break;
    }
}

void TabNavigator::dragTo(qreal offset)
{
    const int index = selectedIndex();
    const bool hasPrevious = index > 0;
    const bool hasNext = index + 1 < mPages.size();
    // The limits guarantee that the neighbour read below exists. On the first of several pages,
    // 320 wide, the range is -320 to 0: an offset of 50 becomes 0, and -80 brings in the next page
    // at progress 0.25.
    mOffset = std::clamp(offset, hasNext ? -width() : 0, hasPrevious ? width() : 0);
    const QString neighbour = mOffset < 0   ? mPages.at(index + 1).id
                              : mOffset > 0 ? mPages.at(index - 1).id
                                            : QString();
    // Differs when the drag begins, returns to its start or crosses it. The page brought in for
    // the old direction then leaves before the other neighbour enters with the opposite slide; at
    // offset 0 there is neither a page nor a run.
    if (neighbour != mIncomingId) {
        if (mTransition) {
            mTransition.reset();
            takeOut(mIncomingId);
        }
        mIncomingId = neighbour;
        if (!neighbour.isEmpty()) {
            bringIn(mPages.at(indexOf(neighbour)));
            const auto slide = mOffset < 0 ? ScreenTransition::slideLeft(mSwipeDuration)
                                           : ScreenTransition::slideRight(mSwipeDuration);
            mTransition = std::make_unique<TransitionRun>(slide, activePage(), page(neighbour), width());
        }
    }
    if (mTransition && width() > 0)
        mTransition->setProgress(std::abs(mOffset) / width());
    dispatchEventWith(DRAG_OFFSET, false, mOffset);
}

void TabNavigator::release()
{
    // The finger was let go at offset 0, so no neighbour is in view and nothing needs animating.
    if (!mTransition) {
        swipeEnded(false);
        return;
    }
    const qreal inches = mDrag.velocity() / HorizontalDrag::POINTS_PER_INCH;
    // Speed or distance is enough, each counted in the direction of the offset. With a width of
    // 320 and a minimum of 5, an offset of -100 moves on at -6 inches a second but goes back at
    // -2; -160 moves on at any speed.
    const bool movedOn = mOffset < 0 ? inches <= -mMinimumSwipeVelocity || mOffset <= -width() / 2
                                     : inches >= mMinimumSwipeVelocity || mOffset >= width() / 2;
    mTransition->animateTo(movedOn ? 1 : 0, mSwipeDuration, [this, movedOn] { swipeEnded(movedOn); });
}

void TabNavigator::swipeEnded(bool movedOn)
{
    mTransition.reset();
    mOffset = 0;
    // The swipe's state is cleared and mActiveId switched before any event goes out, so listeners
    // see the settled state.
    const QString incoming = std::exchange(mIncomingId, {});
    if (movedOn && !incoming.isEmpty()) {
        const QString previous = std::exchange(mActiveId, incoming);
        takeOut(previous);
        dispatchEventWith(Event::CHANGE);
        dispatchEventWith(SWIPE_END, false, true);
        dispatchEventWith(TRANSITION_COMPLETE);
        return;
    }
    // Does nothing when the drag ended at its start, as the incoming id is then empty.
    takeOut(incoming);
    dispatchEventWith(SWIPE_END, false, false);
    dispatchEventWith(TRANSITION_CANCEL);
}

} // namespace platform
