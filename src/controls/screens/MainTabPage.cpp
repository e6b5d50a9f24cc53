/*
 * Ties a tab page to its own entry in the shared tab state and runs a delayed scroll restore from
 * it. A restore hides the list, waits, places it, waits again and shows it. Both waits share the
 * handle mRestore, so it is active from the hiding to the showing, and mRestoring holds the
 * target, or NaN when there is none. keepScroll relies on the two to save the right place when the
 * page goes in the middle of a restore.
 */
#include "controls/screens/MainTabPage.h"

#include "common/events/CustomEvent.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Scroller.h"

#include <cmath>

namespace app {

namespace {
const QString SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
constexpr double RESTORE_SECONDS = 0.1;
} // namespace

MainTabPage::MainTabPage(const QString& id) : mId(id) {}

void MainTabPage::setData(const platform::ScreenProperties& tabState)
{
    mTabState = tabState;
    commitData();
}

bool MainTabPage::isShowing() const
{
    return mBuilt && isOnStage() && isVisible();
}

bool MainTabPage::hasEntry() const
{
    return mTabState && !mTabState->value(mId).isNull();
}

QVariantMap MainTabPage::entry() const
{
    return mTabState ? mTabState->value(mId).toMap() : QVariantMap();
}

void MainTabPage::setEntry(const QVariant& value)
{
    if (mTabState)
        mTabState->insert(mId, value);
}

void MainTabPage::removeEntry()
{
    if (mTabState)
        mTabState->remove(mId);
}

void MainTabPage::sendOperation(const QVariantMap& data)
{
    if (platform::DisplayObject* owner = parentObject())
        owner->dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

void MainTabPage::restoreScrollOnce(platform::Scroller* list, double glideSeconds)
{
    const qreal kept = entry().value(SCROLL_POSITION).toDouble();
    // A missing position also reads as 0, so one test covers no entry, an empty entry and a list
    // kept at its top.
    if (kept == 0 || mRestore.isActive())
        return;
    // The entry becomes an empty record rather than null, so hasEntry stays true while a later
    // commit finds no position to apply again.
    setEntry(QVariantMap());
    mRestoring = kept;
    list->setAlpha(0);
    mRestore = platform::DelayedCall::after(
        this, RESTORE_SECONDS, [this, list, glideSeconds] { placeAndReveal(list, glideSeconds); });
}

void MainTabPage::restoreEntryOnce(platform::Scroller* list)
{
    if (!hasEntry() || mRestore.isActive()) {
        list->setAlpha(1);
        return;
    }
    const QVariant kept = entry().value(SCROLL_POSITION);
    // NaN stands for an entry without a position, which differs from a kept 0: the list is hidden
    // and shown again but not moved.
    mRestoring = kept.isValid() ? kept.toDouble() : qQNaN();
    list->setAlpha(0);
    mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this, list] {
        setEntry(QVariant());
        placeAndReveal(list, 0);
    });
}

void MainTabPage::placeAndReveal(platform::Scroller* list, double glideSeconds)
{
    if (!std::isnan(mRestoring)) {
        // Rows may have been set just before, so the list is brought up to date before it is
        // scrolled.
        list->validate();
        list->scrollToPosition(0, mRestoring, glideSeconds);
    }
    mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [list] { list->setAlpha(1); });
}

void MainTabPage::keepScroll(const platform::Scroller* list)
{
    // Worked out before the cancel. If a page with a kept place of 340 goes 0.05 s into its
    // restore, the list has not moved yet, so 340 is written back instead of the list's current
    // position.
    const bool restoring = mRestore.isActive() && !std::isnan(mRestoring);
    mRestore.cancel();
    setEntry(QVariantMap{{SCROLL_POSITION, restoring ? mRestoring : list->verticalScrollPosition()}});
}

void MainTabPage::addedToStage()
{
    // The first time the build step commits; afterwards coming into view does.
    const bool returning = isInitialized();
    Control::addedToStage();
    if (returning)
        commitData();
}

} // namespace app
