#pragma once

#include "controls/screens/TabHostScreen.h"

namespace app {

class MainHomeScreen;

// The root of the stack once an account's data is loaded: under an app bar with the drawer and
// cart buttons and the logo, a bar of tabs over swipeable pages: home, about, news and, with the
// loyalty programme and login both on, loyalty. Its own entry of the shared tab state is
// "mainScreen", applied by the next data commit. Pages' operation events go on to the main
// controller under "mainScreen", but for "SHARE" and "BONUS" from the home tab, which open the
// loyalty tab (or stay, when there is none). Server answers go to the home or loyalty page
// while it shows.
class MainScreen : public TabHostScreen
{
    Q_OBJECT
public:
    static constexpr int HOME = 0;
    static constexpr int ABOUT = 1;
    static constexpr int NEWS = 2;
    static constexpr int LOYALTY = 3;
    static constexpr qreal MINIMUM_SWIPE_VELOCITY = 2.5;

    MainScreen();

    void scrollToMenu() override;

    void commitData() override;
    void api_eventHandler(const common::ApiEvent& event) override;

    MainHomeScreen* homePage() const { return mHome; }

protected:
    void initialize() override;
    void pageOperation(const QVariantMap& data) override;

private:
    static Tab tab(MainTabPage* page, const QString& labelKey);
    void openLoyaltyTab();

    MainHomeScreen* mHome = nullptr;
};

} // namespace app
