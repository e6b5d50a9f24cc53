#pragma once

#include "controls/drawers/NavigationDrawer.h"

#include <QPointer>
#include <QVariantMap>

namespace app {

class AnswerMessages;
class OperationRouter;
class OrderRoad;
class ScannerResults;
class ScreenStack;
class StartupSequence;

// The router's rows for the app bar of every base screen ("baseScreen": the drawer, back, the
// cart, emptying the cart) and for the screens on the road of an order: the cart, the
// receiving-type choice, the pick-up point, the check, the order forms and their privacy link,
// the pick-up slots, a past order to repeat and the bank's payment page.
class OrderingOperations
{
public:
    OrderingOperations(ScreenStack& screens, AnswerMessages& messages, OperationRouter& router,
                       StartupSequence& startup, ScannerResults& scanner, OrderRoad& road);

    // The drawer the app bar's menu button opens.
    void setNavigationDrawer(NavigationDrawer* drawer) { mDrawer = drawer; }

    void install(OperationRouter& router);

    // The cart screen over the active one, the only cart screen in the stack; lines of amount 0
    // go first.
    void openCart();
    // The privacy page in the web page screen; the record names the operation when asked to.
    void openConfidencePolicy(bool withAction);

private:
    void installAppBar(OperationRouter& router);
    void installOrderScreens(OperationRouter& router);

    void cart_applyHandler();
    void cart_menuHandler();
    void delivery_applyHandler(const QVariantMap& data);
    // The form of the delivery kind: courier, pick-up, or the pick-up slots once their grid comes.
    void openOrderForm(int kind);
    // Pick-up in an edition that books it into the slots of a point's time grid.
    static bool isSlotPickup(int kind);
    // The pick-up point screen over the active one.
    void openPointScreen();
    void deliveryPoint_applyHandler();
    void check_applyHandler();
    void orderDetails_repeatHandler(const QVariantMap& data);
    void browser_payHandler(const QVariantMap& data);

    ScreenStack& mScreens;
    AnswerMessages& mMessages;
    OperationRouter& mRouter;
    StartupSequence& mStartup;
    ScannerResults& mScanner;
    OrderRoad& mRoad;
    QPointer<NavigationDrawer> mDrawer;
};

} // namespace app
