#pragma once

#include "controls/screens/BaseScreen.h"

#include <QVariantList>

namespace platform {
class Button;
class Event;
class LayoutGroup;
class TabBar;
class TabNavigator;
} // namespace platform

namespace app {

class OrderSelfTimeDayScreen;

// The choice of a pick-up slot ("orderSelfTimeScreen"): a tab and a page per day of the stored
// time grid (OrderTimeGrid, which holds the grid and the cooking load the fill computes), and
// "ПРОДОЛЖИТЬ", which writes the booked span of the chosen slot into the order draft and asks
// the shell for the contact step ("orderSelfTimeScreen", "APPLY"). A new grid of the same days
// keeps the tabs and the selection; any change of days rebuilds them on the first day.
class OrderSelfTimeScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr qreal MINIMUM_SWIPE_VELOCITY = 1.5;
    static constexpr double SWIPE_SECONDS = 0.4;
    static constexpr double TAB_SECONDS = 0.3;
    // While a page is dragged the underline moves by a third of the drag, tabs counting as
    // thirds of the stage.
    static constexpr int DRAG_SHARE = 3;

    OrderSelfTimeScreen();

    void commitData() override;
    void api_eventHandler(const common::ApiEvent& event) override;

    platform::TabBar* tabBar() const { return mTabBar; }
    platform::TabNavigator* pages() const { return mPages; }
    platform::Button* confirmButton() const { return mConfirm; }
    OrderSelfTimeDayScreen* page(int index) const;
    int selectedIndex() const { return mSelectedIndex; }

protected:
    void initialize() override;

private:
    void rebuildTabs(const QVariantList& tabs);
    void confirm();
    void tabBar_changeHandler();
    void navigator_swipeEndHandler(platform::Event& event);
    void navigator_offsetHandler(platform::Event& event);

    QVariantList mTabs;
    int mSelectedIndex = 0;
    // The fill changes the tabs and pages without the guest.
    bool mFilling = false;
    platform::TabBar* mTabBar = nullptr;
    platform::TabNavigator* mPages = nullptr;
    platform::LayoutGroup* mBottomBar = nullptr;
    platform::Button* mConfirm = nullptr;
};

} // namespace app
