#include "controls/screens/MainScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/animation/TabBarSelectionAnimationManager.h"
#include "controls/screens/MainHomeScreen.h"
#include "controls/screens/MainTabStandIn.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using platform::Event;

namespace {
const QString CURRENT_PAGE_INDEX = QStringLiteral("currentPageIndex");
const QString TAB_HOME = QStringLiteral("SCREEN_MAIN_TAB_TITLE_HOME");
const QString TAB_ABOUT = QStringLiteral("SCREEN_MAIN_TAB_TITLE_ABOUT");
const QString TAB_NEWS = QStringLiteral("SCREEN_MAIN_TAB_TITLE_NEWS");
const QString TAB_LOYALTY = QStringLiteral("SCREEN_MAIN_TAB_TITLE_LOYALTY");
} // namespace

MainScreen::MainScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

void MainScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::MENU, Operations::CART});
    showLogo();
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    if (!restoredProperties())
        setRestoredProperties(std::make_shared<QVariantMap>());
    if (!restoredProperties()->contains(Screens::MAIN))
        restoredProperties()->insert(Screens::MAIN, QVariantMap());

    mNavigator = new platform::TabNavigator;
    mNavigator->setSwipeEnabled(true);
    mNavigator->setMinimumSwipeVelocity(MINIMUM_SWIPE_VELOCITY);
    mNavigator->setSwipeDuration(SWIPE_SECONDS);
    mNavigator->setLayoutData(AnchorLayoutDataBuilder(AppTheme::HEIGHT_TABBAR, 0, 0, 0).build());
    QVariantList tabs;
    mHome = new MainHomeScreen;
    addTab(mHome, TAB_HOME, tabs);
    addTab(new MainTabStandIn(Screens::MAIN_ABOUT, TAB_ABOUT), TAB_ABOUT, tabs);
    addTab(new MainTabStandIn(Screens::MAIN_NEWS, TAB_NEWS), TAB_NEWS, tabs);
    if (Place::isEnabledLoyalties() && Place::isEnabledAuth())
        addTab(new MainTabStandIn(Screens::MAIN_LOYALTY, TAB_LOYALTY), TAB_LOYALTY, tabs);
    mTabCount = int(tabs.size());
    if (mCurrentIndex >= mTabCount)
        mCurrentIndex = HOME;
    mNavigator->addEventListener(platform::TabNavigator::DRAG_START, this,
                                 [this](Event&) { listenToTabBar(false); });
    mNavigator->addEventListener(platform::TabNavigator::DRAG_OFFSET, this,
                                 &MainScreen::navigator_offsetHandler);
    mNavigator->addEventListener(platform::TabNavigator::SWIPE_END, this,
                                 &MainScreen::navigator_swipeEndHandler);
    mNavigator->addEventListener(Event::CHANGE, this, &MainScreen::navigator_changeHandler);
    mNavigator->addEventListener(common::CustomEvent::EVENT, this, &MainScreen::navigator_eventHandler);
    // The home page shows, and commits, as the navigator comes on the stage.
    addChild(mNavigator);

    mTabBar = new platform::TabBar;
    mTabBar->setStyleName(AppTheme::STYLE_TABBAR_TOP);
    mTabBar->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    mTabBar->setDataProvider(tabs);
    // Above the pages, so that its shadow falls on them.
    addChild(mTabBar);
    // Heard once styled, so that the screen's underline moves come after the theme's.
    mTabBar->addEventListener(Event::CREATION_COMPLETE, this, [this](Event&) { listenToTabBar(true); });

    _isBuilt = true;
    // The page in view committed as it came; only the tab and the price are left.
    selectSavedTab();
    setPriceFromCart();
}

void MainScreen::addTab(MainTabPage* page, const QString& labelKey, QVariantList& tabs)
{
    tabs.append(QVariantMap{{QStringLiteral("label"), common::LocaleManager::getTranslate(labelKey)}});
    // Every time a page shows it gets the shared tab state.
    mNavigator->addPage(page->id(), page, [this](platform::DisplayObject* shown) {
        static_cast<MainTabPage*>(shown)->setData(restoredProperties());
    });
}

MainTabPage* MainScreen::activePage() const
{
    return mNavigator ? qobject_cast<MainTabPage*>(mNavigator->activePage()) : nullptr;
}

void MainScreen::setCurrentPageIndex(int index)
{
    // The tabs are counted at the build; an index given before is checked there.
    if (index < 0 || (_isBuilt && index >= mTabCount))
        return;
    mCurrentIndex = index;
    if (_isBuilt)
        selectTab(index);
}

void MainScreen::commitData()
{
    if (!_isBuilt)
        return;
    selectSavedTab();
    if (MainTabPage* page = activePage())
        page->commitData();
    setPriceFromCart();
}

void MainScreen::selectSavedTab()
{
    QVariantMap entry = restoredProperties()->value(Screens::MAIN).toMap();
    const int saved = entry.value(CURRENT_PAGE_INDEX).toInt();
    if (saved == 0) {
        selectTab(mCurrentIndex);
        return;
    }
    // Applied once: a later commit keeps the tab the guest is on.
    entry.remove(CURRENT_PAGE_INDEX);
    restoredProperties()->insert(Screens::MAIN, entry);
    selectTab(saved);
}

platform::ScreenProperties MainScreen::screenProperties() const
{
    QVariantMap entry =
        restoredProperties() ? restoredProperties()->value(Screens::MAIN).toMap() : QVariantMap();
    entry.insert(CURRENT_PAGE_INDEX, mCurrentIndex);
    if (restoredProperties())
        restoredProperties()->insert(Screens::MAIN, entry);
    return restoredProperties();
}

void MainScreen::scrollToMenu()
{
    if (_isBuilt && activePage() == mHome) {
        mHome->scrollToMenu();
        return;
    }
    if (!restoredProperties())
        return;
    // Marked first, so that the home page finds it when it shows.
    QVariantMap home = restoredProperties()->value(Screens::MAIN_HOME).toMap();
    home.insert(QStringLiteral("scrollToMenu"), true);
    restoredProperties()->insert(Screens::MAIN_HOME, home);
    setCurrentPageIndex(HOME);
}

void MainScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!event.request || !_isBuilt)
        return;
    MainTabPage* page = activePage();
    if (page && (page == mHome || page->id() == Screens::MAIN_LOYALTY))
        page->api_eventHandler(event);
}

void MainScreen::selectTab(int index)
{
    if (index < 0 || index >= mTabCount)
        return;
    showTab(index, platform::ScreenTransition::none());
    mTabBar->setSelectedIndex(index);
}

void MainScreen::showTab(int index, const platform::ScreenTransition& transition)
{
    mCurrentIndex = index;
    mNavigator->setSelectedIndex(index, transition);
    moveUnderline(index * common::Device::stageWidth() / qreal(mTabCount), SELECT_SECONDS);
}

platform::Image* MainScreen::underline() const
{
    return qobject_cast<platform::Image*>(mTabBar->childByName(TabBarSelectionAnimationManager::BORDER_NAME));
}

void MainScreen::moveUnderline(qreal x, double seconds)
{
    platform::Image* border = underline();
    if (!border)
        return;
    mUnderlineTween.cancel();
    mUnderlineTween = platform::Tween::to(border, seconds, {{"x", x}});
}

void MainScreen::listenToTabBar(bool on)
{
    if (on == mHearsTabBar)
        return;
    mHearsTabBar = on;
    if (on)
        mTabBar->addEventListener(Event::CHANGE, this, &MainScreen::tabBar_changeHandler);
    else
        mTabBar->removeEventListener(Event::CHANGE, this, &MainScreen::tabBar_changeHandler);
}

void MainScreen::tabBar_changeHandler(Event&)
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

void MainScreen::navigator_changeHandler(Event&)
{
    // A swipe moved the pages: the bar follows.
    if (mTabBar->selectedIndex() != mNavigator->selectedIndex())
        mTabBar->setSelectedIndex(mNavigator->selectedIndex());
}

void MainScreen::navigator_offsetHandler(Event& event)
{
    if (!_isBuilt)
        return;
    const qreal offset = event.data().toDouble();
    moveUnderline((mCurrentIndex * common::Device::stageWidth() - offset) / mTabCount,
                  SWIPE_UNDERLINE_SECONDS);
}

void MainScreen::navigator_swipeEndHandler(Event&)
{
    if (!_isBuilt)
        return;
    mCurrentIndex = mTabBar->selectedIndex();
    moveUnderline(mCurrentIndex * common::Device::stageWidth() / qreal(mTabCount), SWIPE_UNDERLINE_SECONDS);
    listenToTabBar(true);
}

void MainScreen::navigator_eventHandler(Event& event)
{
    QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if ((operation == Operations::SHARE || operation == Operations::BONUS) && mCurrentIndex == HOME) {
        openLoyaltyTab();
        return;
    }
    data.insert(QStringLiteral("screen"), Screens::MAIN);
    dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

void MainScreen::openLoyaltyTab()
{
    // Without a loyalty tab the guest stays where they are.
    if (mTabCount <= LOYALTY)
        return;
    if (restoredProperties()->value(Screens::MAIN_LOYALTY).isNull())
        restoredProperties()->insert(Screens::MAIN_LOYALTY, QVariantMap());
    selectTab(LOYALTY);
    moveUnderline(LOYALTY * common::Device::stageWidth() / qreal(mTabCount), 0);
}

} // namespace app
