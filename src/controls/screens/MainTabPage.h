#pragma once

#include "common/events/ApiEvent.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/ScreenProperties.h"

namespace platform {
class Scroller;
} // namespace platform

namespace app {

// A page of the main screen's tab navigator (not a stack screen). The main screen hands every
// page the same tab-state object, keyed by the pages' ids, each time the page shows; a page
// owns the entry under its own id. The page refreshes (commitData) when it gets the object and
// whenever it comes into view again, sends its operation events without a screen id on its
// owner, the navigator, where the main screen stamps its own, and hears the server answers the
// main screen hands the page that shows.
class MainTabPage : public platform::Control
{
    Q_OBJECT
public:
    explicit MainTabPage(const QString& id);

    const QString& id() const { return mId; }

    // Stores the tab-state object, then commits.
    void setData(const platform::ScreenProperties& tabState);
    const platform::ScreenProperties& tabState() const { return mTabState; }

    virtual void commitData() {}
    virtual void api_eventHandler(const common::ApiEvent& event) { Q_UNUSED(event); }

    // The page is built, on the stage and visible: only then does a commit show anything.
    bool isShowing() const;

protected:
    // The page's entry in the tab-state object: absent (or null), or a record.
    bool hasEntry() const;
    QVariantMap entry() const;
    void setEntry(const QVariant& value);
    void removeEntry();

    // Sends the data as an operation event on the navigator, while the page shows there.
    void sendOperation(const QVariantMap& data);

    // The list's kept place: when the entry holds a non-zero verticalScrollPosition, the list
    // turns transparent, goes there 0.1 s later (gliding over the seconds given) and shows
    // again 0.1 s after that. The position leaves the entry at once: it is applied once, and a
    // later commit leaves the list where the guest scrolled.
    void restoreScrollOnce(platform::Scroller* list, double glideSeconds);
    // The same where any entry, an empty one too, asks for the restore: the list turns
    // transparent, 0.1 s later it goes to the entry's position (stays where it is when the entry
    // has none) and the entry becomes null; it shows again 0.1 s after that. Without an entry,
    // or with a restore already on its way, the list shows at once.
    void restoreEntryOnce(platform::Scroller* list);
    bool isScrollRestorePending() const { return mRestore.isActive(); }
    // As the page goes: the entry becomes {verticalScrollPosition} of the list, or of the place
    // a restore on its way was taking it to; the restore is cancelled.
    void keepScroll(const platform::Scroller* list);

    // Marks the page built at the end of its build step.
    void setBuilt() { mBuilt = true; }
    bool isBuilt() const { return mBuilt; }

    void addedToStage() override;
    // The whole page takes touches, so that a swipe can begin anywhere on it.
    bool hitsOwnArea() const override { return true; }

private:
    // Takes the list to mRestoring, when it is a number, and shows it a moment later.
    void placeAndReveal(platform::Scroller* list, double glideSeconds);

    QString mId;
    platform::ScreenProperties mTabState;
    bool mBuilt = false;
    platform::AnimationHandle mRestore;
    qreal mRestoring = 0;
};

} // namespace app
