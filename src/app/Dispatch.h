#pragma once

#include "app/AccountAnswers.h"
#include "app/AnswerMessages.h"
#include "app/BrowsingOperations.h"
#include "app/DrawerActions.h"
#include "app/NotificationQueue.h"
#include "app/OrderAnswers.h"
#include "app/OrderRoad.h"
#include "app/OrderingOperations.h"
#include "app/PopupOperations.h"
#include "app/ScannerResults.h"
#include "app/SessionAnswers.h"

#include <QPointer>

namespace platform {
class Drawers;
}

namespace app {

class AnswerDispatcher;
class NavigationDrawer;
class OperationRouter;
class ScreenStack;
class ShellAlerts;
class StartupSequence;

// The main controller's decisions after the start: the answers of the sign-in, the guest's
// account and the orders, the rows of the router for the app bar, the ordering, browsing and
// account screens and the pop-ups, the navigation drawer and its actions, the code scans and
// the notification queue. It puts its handlers into the controller's answer dispatch and router.
class Dispatch
{
public:
    Dispatch(ScreenStack& screens, ShellAlerts& alerts, OperationRouter& router, StartupSequence& startup,
             platform::Drawers* drawers);

    void install(AnswerDispatcher& answers, OperationRouter& router);

    // Makes the navigation drawer the drawers' left one; it is filled when it opens.
    void attachNavigationDrawer();
    NavigationDrawer* navigationDrawer() const { return mNavigationDrawer; }

    NotificationQueue& notifications() { return mNotifications; }
    ScannerResults& scanner() { return mScanner; }
    OrderAnswers& orderAnswers() { return mOrderAnswers; }

private:
    ScreenStack& mScreens;
    platform::Drawers* mDrawers;
    AnswerMessages mMessages;
    NotificationQueue mNotifications;
    OrderRoad mRoad;
    ScannerResults mScanner;
    SessionAnswers mSessionAnswers;
    AccountAnswers mAccountAnswers;
    OrderAnswers mOrderAnswers;
    OrderingOperations mOrdering;
    PopupOperations mPopups;
    BrowsingOperations mBrowsing;
    DrawerActions mDrawerActions;
    QPointer<NavigationDrawer> mNavigationDrawer;
};

} // namespace app
