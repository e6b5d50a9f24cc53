#include "controls/screens/MainTabPage.h"

#include "common/events/CustomEvent.h"

namespace app {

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

void MainTabPage::addedToStage()
{
    // The first time the build step commits; afterwards coming into view does.
    const bool returning = isInitialized();
    Control::addedToStage();
    if (returning)
        commitData();
}

} // namespace app
