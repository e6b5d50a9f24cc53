#pragma once

#include "app/operations/OperationRouter.h"

#include <QObject>
#include <QVariantMap>

namespace platform {
class Drawers;
class Event;
} // namespace platform

namespace app {

class OrderingOperations;
class ScreenStack;
class ShellAlerts;
class StartupSequence;

// What the items of the navigation drawer lead to (each tap closes the drawer first): the
// sign-in, the profile on a tab, the first screen, the cart, the receiving type or the account
// chosen anew, the pick-up point, the city, the language, the owner's contacts outside the
// app, the about and information pages in the app, feedback and the app rating; and what a
// choice in the city and franchise drawers that it opens changes.
class DrawerActions : public QObject
{
    Q_OBJECT
public:
    // The profile's tabs.
    static constexpr int PROFILE_INFO = 0;
    static constexpr int PROFILE_ORDERS = 1;
    static constexpr int PROFILE_ADDRESSES = 2;
    static constexpr int PROFILE_FAVORITES = 3;
    // How long the account reset of the city item waits before it asks for the holder's objects.
    static constexpr double CITY_RESET_DELAY = 0.3;
    static constexpr double LOAD_FADE_SECONDS = 0.3;

    DrawerActions(ScreenStack& screens, ShellAlerts& alerts, StartupSequence& startup,
                  OrderingOperations& ordering, platform::Drawers* drawers);

    void navigationDrawer_clickHandler(platform::Event& event);
    void searchDrawer_eventHandler(platform::Event& event);

private:
    void installItems();
    void openProfile(const QString& operation);
    void chooseCity();
    void chooseFranchise();
    void openInfoLink(const QVariantMap& item);
    void openPage(const QString& title, const QVariant& page, const QString& action);
    // Forgets the account and what came with it and shows the loading screen; the holder's
    // objects are asked for after the delay.
    void resetAccount(double delay);
    void citySearch_choiceHandler(const QJsonObject& city);

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    StartupSequence& mStartup;
    OrderingOperations& mOrdering;
    platform::Drawers* mDrawers;
    OperationRouter mItems;
};

} // namespace app
