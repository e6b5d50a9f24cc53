#pragma once

#include <QUrl>
#include <QVariantMap>

namespace app {

class NotificationQueue;
class OperationRouter;
class OrderRoad;
class ScreenStack;
class ShellAlerts;

// The router's rows for the pop-ups the main controller opens: the alerts' buttons and
// closing, the birthday picker, the bonus message, the order errors, the app rating and the
// order review (also as a push message through the bus).
class PopupOperations
{
public:
    PopupOperations(ScreenStack& screens, ShellAlerts& alerts, NotificationQueue& notifications,
                    OperationRouter& router, OrderRoad& road);

    void install(OperationRouter& router);

    // The app store's web page of this app.
    static QUrl storePage();

private:
    void installAlerts(OperationRouter& router);
    void installOthers(OperationRouter& router);

    void alert_destroyHandler();
    void alert_cancelOrderHandler();
    void openLogin();
    void orderReview_addHandler(const QVariantMap& data);

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    NotificationQueue& mNotifications;
    OperationRouter& mRouter;
    OrderRoad& mRoad;
};

} // namespace app
