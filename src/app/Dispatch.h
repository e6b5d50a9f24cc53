#pragma once

#include "app/answers/AccountAnswers.h"
#include "app/answers/AnswerMessages.h"
#include "app/answers/NotificationQueue.h"
#include "app/answers/OrderAnswers.h"
#include "app/answers/SessionAnswers.h"
#include "app/guest/OrderRoad.h"
#include "app/operations/BrowsingOperations.h"
#include "app/operations/DrawerActions.h"
#include "app/operations/OrderingOperations.h"
#include "app/operations/PopupOperations.h"
#include "app/operations/ScannerResults.h"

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
