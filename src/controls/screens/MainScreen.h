#pragma once

#include "controls/screens/BaseScreen.h"
#include "controls/screens/TabbedScreen.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/ScreenTransition.h"

namespace platform {
class Event;
class Image;
class TabBar;
class TabNavigator;
} // namespace platform

namespace app {

class MainHomeScreen;
class MainTabPage;

// The root of the stack once an account's data is loaded: under an app bar with the drawer and
// cart buttons and the logo, a bar of tabs over swipeable pages: home, about, news and, with the
// loyalty programme and login both on, loyalty. The screen keeps one tab-state object (its
// restored properties) that it shares with its pages and the stack, keyed by the pages' ids; its
// own entry "mainScreen" holds the current tab, written whenever the screen's properties are
// read and applied (then cleared) by the next data commit. Pages' operation events go on to the
// main controller under "mainScreen", but for "SHARE" and "BONUS" from the home tab, which open
// the loyalty tab (or stay, when there is none). Server answers go to the home or loyalty page
// while it shows. The tab bar's underline follows taps and swipes.
class MainScreen : public BaseScreen, public TabbedScreen
{
    Q_OBJECT
public:
    static constexpr int HOME = 0;
    static constexpr int ABOUT = 1;
    static constexpr int NEWS = 2;
    static constexpr int LOYALTY = 3;
    static constexpr double SELECT_SECONDS = 0.1;
    static constexpr double SWIPE_UNDERLINE_SECONDS = 0.2;
    static constexpr double SWIPE_SECONDS = 0.4;
    static constexpr qreal MINIMUM_SWIPE_VELOCITY = 2.5;

    MainScreen();

    int currentPageIndex() const { return mCurrentIndex; }
    void setCurrentPageIndex(int index) override;
    void scrollToMenu() override;
    int tabCount() const { return mTabCount; }

    void commitData() override;
    platform::ScreenProperties screenProperties() const override;
    void api_eventHandler(const common::ApiEvent& event) override;

    platform::TabBar* tabBar() const { return mTabBar; }
    platform::TabNavigator* navigator() const { return mNavigator; }
    MainHomeScreen* homePage() const { return mHome; }
    // The page showing now, or null.
    MainTabPage* activePage() const;

protected:
    void initialize() override;

private:
    void addTab(MainTabPage* page, const QString& labelKey, QVariantList& tabs);
    // Shows the tab at once; the one way code selects a tab.
    void selectTab(int index);
    void showTab(int index, const platform::ScreenTransition& transition);
    // The saved tab once, else the current one.
    void selectSavedTab();
    void openLoyaltyTab();
    platform::Image* underline() const;
    void moveUnderline(qreal x, double seconds);
    void listenToTabBar(bool on);
    void tabBar_changeHandler(platform::Event& event);
    void navigator_changeHandler(platform::Event& event);
    void navigator_offsetHandler(platform::Event& event);
    void navigator_swipeEndHandler(platform::Event& event);
    void navigator_eventHandler(platform::Event& event);

    int mCurrentIndex = HOME;
    int mTabCount = 3;
    platform::TabBar* mTabBar = nullptr;
    platform::TabNavigator* mNavigator = nullptr;
    MainHomeScreen* mHome = nullptr;
    bool mHearsTabBar = false;
    platform::AnimationHandle mUnderlineTween;
};

} // namespace app
