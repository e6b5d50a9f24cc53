#pragma once

#include "controls/screens/BaseScreen.h"
#include "controls/screens/TabbedScreen.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/ScreenTransition.h"

#include <QList>

namespace platform {
class Event;
class Image;
class TabBar;
class TabNavigator;
} // namespace platform

namespace app {

class MainTabPage;

// A stack screen of swipeable tab pages and a bar of their tabs (the main screen, the
// profile). It keeps one tab-state object (its restored properties) that it shares with its
// pages and the stack, keyed by the pages' ids; its own entry, under its screen id, holds the
// current tab, written whenever the screen's properties are read and applied (then cleared)
// by the next selectSavedTab. Pages' operation events go on to the main controller under the
// screen's id. The bar's underline follows taps (0.1 s) and swipes (0.2 s), at index x stage
// width / tab count.
class TabHostScreen : public BaseScreen, public TabbedScreen
{
    Q_OBJECT
public:
    static constexpr double SELECT_SECONDS = 0.1;
    static constexpr double SWIPE_UNDERLINE_SECONDS = 0.2;
    static constexpr double SWIPE_SECONDS = 0.4;

    int currentPageIndex() const { return mCurrentIndex; }
    // An index given before the build is checked against the tabs the build makes.
    void setCurrentPageIndex(int index) override;
    int tabCount() const { return mTabCount; }

    platform::ScreenProperties screenProperties() const override;

    platform::TabBar* tabBar() const { return mTabBar; }
    platform::TabNavigator* navigator() const { return mNavigator; }
    // The page showing now, or null.
    MainTabPage* activePage() const;

protected:
    // A page and its tab's item: {"label": text} or {"icon": texture}.
    struct Tab
    {
        MainTabPage* page;
        QVariantMap item;
    };
    struct BarLook
    {
        QString styleName;
        bool atBottom;
        qreal minimumSwipeVelocity;
    };

    explicit TabHostScreen(QString screenId);

    // Makes the navigator of the pages, in order, and the bar of their tabs; the page of the
    // current index shows, and commits, as the navigator comes on the stage.
    void buildTabs(const QList<Tab>& tabs, const BarLook& look);
    // Shows the tab at once; the one way code selects a tab.
    void selectTab(int index);
    // The saved tab once, else the current one.
    void selectSavedTab();
    void moveUnderline(qreal x, double seconds);
    qreal tabX(int index) const;
    // Stamps the screen id on a page's operation event and sends it on.
    void passOn(QVariantMap data);

    // A page's operation event; passed on unless a host keeps it.
    virtual void pageOperation(const QVariantMap& data) { passOn(data); }
    // After the current tab changed, by code, tap or swipe.
    virtual void currentTabChanged() {}

private:
    void showTab(int index, const platform::ScreenTransition& transition);
    platform::Image* underline() const;
    void listenToTabBar(bool on);
    void tabBar_changeHandler(platform::Event& event);
    void navigator_changeHandler(platform::Event& event);
    void navigator_offsetHandler(platform::Event& event);
    void navigator_swipeEndHandler(platform::Event& event);

    QString mScreenId;
    int mCurrentIndex = 0;
    int mTabCount = 0;
    platform::TabBar* mTabBar = nullptr;
    platform::TabNavigator* mNavigator = nullptr;
    bool mHearsTabBar = false;
    platform::AnimationHandle mUnderlineTween;
};

} // namespace app
