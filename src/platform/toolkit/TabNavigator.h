#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/HorizontalDrag.h"
#include "platform/toolkit/ScreenTransition.h"

#include <functional>
#include <memory>

namespace platform {

class TouchEvent;
class TransitionRun;

// Pages by id, given as ready instances and kept for the navigator's life, of which one shows
// at a time. A page is shown by code, with a slide or at once, or by a swipe to its neighbour.
// Each time a page is shown its show handler runs first (to hand it its data). Pages take the
// navigator's size; the first page added is shown at once.
//
// A swipe follows the finger and, when let go, moves on to the neighbour when it was faster
// than the minimum swipe velocity (inches a second) or past half the width, else goes back.
//
// Events: CHANGE (another page is the active one); DRAG_START; DRAG_OFFSET with the pages'
// offset in points, positive when they move right, towards the previous page; SWIPE_END with
// true when the swipe moved on, false when it went back; TRANSITION_COMPLETE after a page
// change, TRANSITION_CANCEL after a swipe that went back; PAGE_SHOWN and PAGE_HIDDEN with the
// page's id when a page comes into view or leaves it.
class TabNavigator : public Control
{
    Q_OBJECT
public:
    static inline const QString DRAG_START = QStringLiteral("isDragging");
    static inline const QString DRAG_OFFSET = QStringLiteral("iterationChanging");
    static inline const QString SWIPE_END = QStringLiteral("iterationResult");
    static inline const QString TRANSITION_COMPLETE = QStringLiteral("transitionComplete");
    static inline const QString TRANSITION_CANCEL = QStringLiteral("transitionCancel");
    static inline const QString PAGE_SHOWN = QStringLiteral("pageShown");
    static inline const QString PAGE_HIDDEN = QStringLiteral("pageHidden");

    static constexpr qreal DEFAULT_MINIMUM_SWIPE_VELOCITY = 5;
    static constexpr double DEFAULT_SWIPE_DURATION = 0.25;

    using ShowHandler = std::function<void(DisplayObject* page)>;

    TabNavigator();
    ~TabNavigator() override;

    void addPage(const QString& id, DisplayObject* page, ShowHandler onShow = {});
    // Disposes the page.
    void removePage(const QString& id);
    void removeAllPages();
    int numPages() const { return int(mPages.size()); }
    QStringList pageIds() const;
    DisplayObject* page(const QString& id) const;

    void showPage(const QString& id, const ScreenTransition& transition = {});
    // -1 while no page shows.
    int selectedIndex() const;
    void setSelectedIndex(int index, const ScreenTransition& transition = {});
    const QString& activePageId() const { return mActiveId; }
    DisplayObject* activePage() const { return page(mActiveId); }
    bool isTransitionActive() const;

    bool isSwipeEnabled() const { return mSwipeEnabled; }
    void setSwipeEnabled(bool enabled) { mSwipeEnabled = enabled; }
    qreal minimumSwipeVelocity() const { return mMinimumSwipeVelocity; }
    void setMinimumSwipeVelocity(qreal inchesPerSecond) { mMinimumSwipeVelocity = inchesPerSecond; }
    double swipeDuration() const { return mSwipeDuration; }
    void setSwipeDuration(double seconds) { mSwipeDuration = seconds; }

    void dispose() override;

protected:
    void draw() override;

private:
    struct Page
    {
        QString id;
        QPointer<DisplayObject> object;
        ShowHandler onShow;
    };

    int indexOf(const QString& id) const;
    // Puts the page into view, after its show handler.
    void bringIn(const Page& page);
    void takeOut(const QString& id);
    void finishTransition();
    void touchHandler(TouchEvent& event);
    void dragTo(qreal offset);
    void release();
    void swipeEnded(bool movedOn);

    QList<Page> mPages;
    QString mActiveId;
    std::unique_ptr<TransitionRun> mTransition;
    // The neighbour that a swipe brings in, and how far the pages have moved.
    QString mIncomingId;
    qreal mOffset = 0;
    bool mSwipeEnabled = false;
    qreal mMinimumSwipeVelocity = DEFAULT_MINIMUM_SWIPE_VELOCITY;
    double mSwipeDuration = DEFAULT_SWIPE_DURATION;
    HorizontalDrag mDrag;
};

} // namespace platform
