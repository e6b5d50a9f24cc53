#pragma once

#include "controls/screens/TabHostScreen.h"

namespace app {

class ProfileTabPage;

// The signed-in guest's personal area: swipeable tabs over a bar of tab icons at the bottom,
// information (with the rank), orders, saved addresses and, with favourites on, favourites.
// It owns no data: it routes the shell's answers and the cart's changes to the tab that
// shows, passes the tabs' operation events on under "profileScreen", and keeps the selected
// tab (its entry "profileScreen" of the shared tab state, applied once on the first fill) and
// the favourites' scroll position while another screen covers it. An index without a tab
// selects the information tab.
class ProfileScreen : public TabHostScreen
{
    Q_OBJECT
public:
    static constexpr int INFO = 0;
    static constexpr int ORDERS = 1;
    static constexpr int ADDRESSES = 2;
    static constexpr int FAVORITES = 3;
    static constexpr qreal MINIMUM_SWIPE_VELOCITY = 1.5;

    ProfileScreen();

    void setCurrentPageIndex(int index) override;

    void commitData() override;
    platform::ScreenProperties screenProperties() const override;
    void api_eventHandler(const common::ApiEvent& event) override;
    void cart_eventHandler() override;
    // The selected tab refreshes its loading and empty state.
    void checkLoadingStatus();

    // The title key of the tab, "" for an index without one.
    static QString titleKey(int index);

protected:
    void initialize() override;
    void currentTabChanged() override;

private:
    ProfileTabPage* selectedTab() const;
    void commitTab(int index);
};

} // namespace app
