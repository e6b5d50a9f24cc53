/*
 * Keeps three things in step: the page in the navigator, the tab selected in the bar and the
 * underline. A choice by code enters through selectTab and a tap through tabBar_changeHandler;
 * both end in showTab, which moves the pages and the underline and calls currentTabChanged. A
 * swipe goes the other way: the pages move first, the navigator's events carry the underline and
 * the bar along, and the bar's own changes are not heard until the swipe ends. buildTabs must run
 * before a tab can be selected.
 */
#include "controls/screens/TabHostScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "controls/screens/MainTabPage.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using platform::Event;

namespace {
const QString CURRENT_PAGE_INDEX = QStringLiteral("currentPageIndex");
} // namespace

TabHostScreen::TabHostScreen(QString screenId) : mScreenId(std::move(screenId)) {}

void TabHostScreen::buildTabs(const QList<Tab>& tabs, const BarLook& look)
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    if (!restoredProperties())
        setRestoredProperties(std::make_shared<QVariantMap>());
    if (!restoredProperties()->contains(mScreenId))
        restoredProperties()->insert(mScreenId, QVariantMap());

    const qreal bar = AppTheme::HEIGHT_TABBAR;
    mNavigator = new platform::TabNavigator;
    mNavigator->setSwipeEnabled(true);
    mNavigator->setMinimumSwipeVelocity(look.minimumSwipeVelocity);
    mNavigator->setSwipeDuration(SWIPE_SECONDS);
    mNavigator->setLayoutData(look.atBottom ? AnchorLayoutDataBuilder(0, 0, bar, 0).build()
                                            : AnchorLayoutDataBuilder(bar, 0, 0, 0).build());
    QVariantList items;
    for (const Tab& tab : tabs) {
        items.append(tab.item);
        // Every time a page shows it gets the shared tab state.
        mNavigator->addPage(tab.page->id(), tab.page, [this](platform::DisplayObject* shown) {
            static_cast<MainTabPage*>(shown)->setData(restoredProperties());
        });
    }
    mTabCount = int(tabs.size());
    // setCurrentPageIndex could not check an index given before the tabs were counted, so one past
    // the end falls back to the first tab.
    if (mCurrentIndex >= mTabCount)
        mCurrentIndex = 0;
    // During a drag navigator_changeHandler may move the bar's selection; were the bar still
    // heard, tabBar_changeHandler would answer with showTab in the middle of the swipe.
    mNavigator->addEventListener(platform::TabNavigator::DRAG_START, this,
                                 [this](Event&) { listenToTabBar(false); });
    mNavigator->addEventListener(platform::TabNavigator::DRAG_OFFSET, this,
                                 &TabHostScreen::navigator_offsetHandler);
    mNavigator->addEventListener(platform::TabNavigator::SWIPE_END, this,
                                 &TabHostScreen::navigator_swipeEndHandler);
    mNavigator->addEventListener(Event::CHANGE, this, &TabHostScreen::navigator_changeHandler);
    mNavigator->addEventListener(common::CustomEvent::EVENT, this,
                                 [this](Event& event) { pageOperation(event.data().toMap()); });
    addChild(mNavigator);

    mTabBar = new platform::TabBar;
    mTabBar->setStyleName(look.styleName);
    mTabBar->setLayoutData(look.atBottom ? AnchorLayoutDataBuilder(NAN, 0, 0, 0).build()
                                         : AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    mTabBar->setDataProvider(items);
    // Above the pages, so that its shadow falls on them.
    addChild(mTabBar);
    // Heard once styled, so that the screen's underline moves come after the theme's.
    mTabBar->addEventListener(Event::CREATION_COMPLETE, this, [this](Event&) { listenToTabBar(true); });
}

MainTabPage* TabHostScreen::activePage() const
{
    return mNavigator ? qobject_cast<MainTabPage*>(mNavigator->activePage()) : nullptr;
}

void TabHostScreen::setCurrentPageIndex(int index)
{
    if (index < 0 || (_isBuilt && index >= mTabCount))
        return;
    mCurrentIndex = index;
    if (_isBuilt)
        selectTab(index);
}

// Needs buildTabs first, which makes the restored properties read here. toInt gives 0 for an
// absent index as well as for the first tab, and then the current index decides.
void TabHostScreen::selectSavedTab()
{
    QVariantMap entry = restoredProperties()->value(mScreenId).toMap();
    const int saved = entry.value(CURRENT_PAGE_INDEX).toInt();
    if (saved == 0) {
        selectTab(mCurrentIndex);
        return;
    }
    // Applied once: a later commit keeps the tab the guest is on.
    entry.remove(CURRENT_PAGE_INDEX);
    restoredProperties()->insert(mScreenId, entry);
    selectTab(saved);
}

// Const for the screen but not for the shared map: each call writes the current index into this
// screen's entry and returns the same object, not a copy.
platform::ScreenProperties TabHostScreen::screenProperties() const
{
    if (!restoredProperties())
        return {};
    QVariantMap entry = restoredProperties()->value(mScreenId).toMap();
    entry.insert(CURRENT_PAGE_INDEX, mCurrentIndex);
    restoredProperties()->insert(mScreenId, entry);
    return restoredProperties();
}

void TabHostScreen::selectTab(int index)
{
    if (index < 0 || index >= mTabCount)
        return;
    // The navigator goes first, so that a change event from the bar finds both at the same index
    // and tabBar_changeHandler adds no slide.
    showTab(index, platform::ScreenTransition::none());
    mTabBar->setSelectedIndex(index);
}

void TabHostScreen::showTab(int index, const platform::ScreenTransition& transition)
{
    mCurrentIndex = index;
    mNavigator->setSelectedIndex(index, transition);
    moveUnderline(tabX(index), SELECT_SECONDS);
    currentTabChanged();
}

// The tabs share the stage width evenly: with 4 tabs on a stage 400 wide, tab 2 starts at 200.
qreal TabHostScreen::tabX(int index) const
{
    return mTabCount > 0 ? index * common::Device::stageWidth() / qreal(mTabCount) : 0;
}

platform::Image* TabHostScreen::underline() const
{
    return qobject_cast<platform::Image*>(mTabBar->childByName(TabBarSelectionAnimationManager::BORDER_NAME));
}

// Does nothing while the bar has no child of the underline's name. The running tween is cancelled
// first, or two would pull at the same x.
void TabHostScreen::moveUnderline(qreal x, double seconds)
{
    platform::Image* border = underline();
    if (!border)
        return;
    mUnderlineTween.cancel();
    mUnderlineTween = platform::Tween::to(border, seconds, {{"x", x}});
}

void TabHostScreen::listenToTabBar(bool on)
{
    if (on == mHearsTabBar)
        return;
    mHearsTabBar = on;
    if (on)
        mTabBar->addEventListener(Event::CHANGE, this, &TabHostScreen::tabBar_changeHandler);
    else
        mTabBar->removeEventListener(Event::CHANGE, this, &TabHostScreen::tabBar_changeHandler);
}

void TabHostScreen::tabBar_changeHandler(Event&)
{
    const int index = mTabBar->selectedIndex();
    const int shown = mNavigator->selectedIndex();
    if (index == shown) {
        showTab(index, platform::ScreenTransition::none());
        return;
    }
    showTab(index, index > shown ? platform::ScreenTransition::slideLeft(SWIPE_SECONDS)
                                 : platform::ScreenTransition::slideRight(SWIPE_SECONDS));
}

void TabHostScreen::navigator_changeHandler(Event&)
{
    // A swipe moved the pages: the bar follows.
    if (mTabBar->selectedIndex() != mNavigator->selectedIndex())
        mTabBar->setSelectedIndex(mNavigator->selectedIndex());
}

void TabHostScreen::navigator_offsetHandler(Event& event)
{
    if (!_isBuilt)
        return;
    const qreal offset = event.data().toDouble();
    // A drag over the whole stage is one tab's width for the underline, the opposite way: with 4
    // tabs on a stage 400 wide, an offset of 100 from tab 1 puts it at 100 - 25 = 75.
    // mCurrentIndex still names the tab the drag began on.
    moveUnderline(tabX(mCurrentIndex) - offset / mTabCount, SWIPE_UNDERLINE_SECONDS);
}

void TabHostScreen::navigator_swipeEndHandler(Event&)
{
    if (!_isBuilt)
        return;
    // Taken from the bar, which navigator_changeHandler moves when the swipe changes the page;
    // after a drag that falls back it still holds the old index, and the underline returns there.
    mCurrentIndex = mTabBar->selectedIndex();
    moveUnderline(tabX(mCurrentIndex), SWIPE_UNDERLINE_SECONDS);
    listenToTabBar(true);
    currentTabChanged();
}

// The map is taken by value, so the stamp does not reach the sender's own; a "screen" already in
// it is replaced.
void TabHostScreen::passOn(QVariantMap data)
{
    data.insert(QStringLiteral("screen"), mScreenId);
    dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

} // namespace app
