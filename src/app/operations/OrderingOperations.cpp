/*
 * Leads an order from the cart to its form, check and payment, and serves the app bar. The install
 * methods register rows whose handlers choose the next step from the place's settings and from the
 * delivery, point and city kept in User, so each handler relies on what an earlier one stored
 * there. Some steps push a screen at once; others send a request, and the road goes on when its
 * answer comes. Where only one receiving type exists, the cart makes up the event that the choice
 * screen would have sent.
 */
#include "app/operations/OrderingOperations.h"

#include "app/answers/AnswerMessages.h"
#include "app/guest/OrderRoad.h"
#include "app/operations/OperationRouter.h"
#include "app/operations/ScannerResults.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/StartupSequence.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/events/EventFields.h"
#include "common/utils/Loose.h"
#include "controls/drawers/NavigationDrawer.h"
#include "controls/screens/TabbedScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "models/OrderRepeat.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/DeliveryType.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::AlertPopup;
using common::Loose;
using common::objectField;
using platform::ScreenTransition;

namespace {

constexpr int MAIN_SCREEN_HOME = 0;
constexpr double POINT_FADE_SECONDS = 0.3;

} // namespace

// The router kept here receives the made-up event of cart_applyHandler. It has to be the one given
// to install, or the event would find no delivery row and be ignored.
OrderingOperations::OrderingOperations(ScreenStack& screens, AnswerMessages& messages,
                                       OperationRouter& router, StartupSequence& startup,
                                       ScannerResults& scanner, OrderRoad& road)
    : mScreens(screens), mMessages(messages), mRouter(router), mStartup(startup), mScanner(scanner),
      mRoad(road)
{
}

void OrderingOperations::install(OperationRouter& router)
{
    installAppBar(router);
    installOrderScreens(router);
}

void OrderingOperations::installAppBar(OperationRouter& router)
{
    router.addRows(Screens::BASE,
                   {{Operations::MENU, false,
                     [this](const QVariantMap&) {
                         // The pointer is null until a drawer is set and again once that drawer is
                         // destroyed; the menu button then does nothing.
                         if (mDrawer)
                             mDrawer->commitData(mScreens.activeScreenId());
                     }},
                    {Operations::BACK, false,
                     [this](const QVariantMap&) { mScreens.pop(ScreenStack::transitionRightFunction()); }},
                    {Operations::CART, true,
                     [this](const QVariantMap&) {
                         // On the cart screen itself the tap is ignored, because openCart would
                         // destroy the very screen the guest is looking at and push another.
                         if (mScreens.activeScreenId() != Screens::CART)
                             openCart();
                     }},
                    {Operations::CLEAR, false, [this](const QVariantMap&) {
                         // This row only asks. Nothing is removed here; the alert's buttons carry
                         // the operations that decide it.
                         mMessages.alerts().open("ALERT_TITLE_CART_CLEAR", "ALERT_TEXT_CART_CLEAR",
                                                 {{AnswerMessages::BUTTON_DESTROY, Operations::DESTROY},
                                                  {QStringLiteral("ALERT_BUTTON_CLEAR"), Operations::CLEAR}});
                     }}});
}

void OrderingOperations::installOrderScreens(OperationRouter& router)
{
    router.addRows(Screens::CART,
                   {{Operations::APPLY, true, [this](const QVariantMap&) { cart_applyHandler(); }},
                    {Operations::MENU, false, [this](const QVariantMap&) { cart_menuHandler(); }}});
    router.addRows(Screens::DELIVERY, {{Operations::APPLY, true,
                                        [this](const QVariantMap& data) { delivery_applyHandler(data); }}});
    router.addRows(Screens::DELIVERY_POINT, {{Operations::APPLY, false,
                                              [this](const QVariantMap&) { deliveryPoint_applyHandler(); }}});
    router.addRows(Screens::CHECK,
                   {{Operations::APPLY, false, [this](const QVariantMap&) { check_applyHandler(); }},
                    {Operations::OPEN_CONFIDENCE_POLICY, true,
                     [this](const QVariantMap&) { openConfidencePolicy(false); }}});
    for (const QString& form : {Screens::ORDER_COURIER, Screens::ORDER_SELF})
        router.addRows(form, {{Operations::OPEN_CONFIDENCE_POLICY, true,
                               [this](const QVariantMap&) { openConfidencePolicy(true); }}});
    // Joins the group the loop above has begun: addRows appends, so this form keeps its privacy
    // row as well.
    router.addRows(Screens::ORDER_SELF,
                   {{Operations::POINT, false, [this](const QVariantMap&) { openPointScreen(); }}});
    router.addRows(Screens::ORDER_SELF_TIME, {{Operations::APPLY, false, [this](const QVariantMap&) {
                                                   mScreens.push(Screens::ORDER_PERSONAL,
                                                                 ScreenTransition::none(), {},
                                                                 ScreenRecord::none());
                                               }}});
    router.addRows(Screens::ORDER_DETAILS, {{Operations::REPEAT, false, [this](const QVariantMap& data) {
                                                 orderDetails_repeatHandler(data);
                                             }}});
    router.addRows(Screens::BROWSER,
                   {{Operations::PAY, false, [this](const QVariantMap& data) { browser_payHandler(data); }}});
}

void OrderingOperations::openCart()
{
    Cart::removeZeroItems();
    mScreens.navigator()->findAndDestroy(Screens::CART);
    mScreens.push(Screens::CART, ScreenStack::transitionLeftFunction(), mScreens.keptState());
}

void OrderingOperations::cart_applyHandler()
{
    // A single city leaves nothing to choose, so it becomes the guest's city before any form
    // opens. With none or several, the city already held stays.
    const QList<IdObject> cities = Place::cities();
    if (cities.size() == 1)
        User::setCity(cities.first());
    // The receiving type was chosen before the cart here, so it is read from User and the choice
    // screen is skipped. A restaurant order goes straight to its check, other kinds to their form.
    if (Place::deliveryAtStart()) {
        const int kind = Loose::toInt(User::delivery().value("id"));
        if (kind == DeliveryType::RESTAURANT)
            ApiRequests::createCheck(true);
        else
            openOrderForm(kind);
        return;
    }
    const QJsonArray deliveries = Place::deliveries();
    if (deliveries.size() == 1) {
        IdObject onlyKind;
        onlyKind.id = Loose::toText(deliveries.first()["id"]);
        // Runs the same handler as a choice made on the delivery screen. That row is guarded, and
        // routeMadeUp passes over the guard, so the step is not lost when a transition is running.
        mRouter.routeMadeUp({{"screen", Screens::DELIVERY},
                             {"operation", Operations::APPLY},
                             {"deliveryObject", onlyKind.toJson()}});
        return;
    }
    mScreens.push(Screens::DELIVERY, ScreenStack::transitionLeftFunction());
}

void OrderingOperations::cart_menuHandler()
{
    mScreens.popToRoot(ScreenStack::transitionRightFunction());
    // The root need not be the main screen. The pop has already happened by then, and only the tab
    // change and the scrolling are left out.
    if (mScreens.activeScreenId() != Screens::MAIN)
        return;
    if (auto* main = dynamic_cast<TabbedScreen*>(mScreens.activeScreen())) {
        main->setCurrentPageIndex(MAIN_SCREEN_HOME);
        main->scrollToMenu();
    }
}

void OrderingOperations::delivery_applyHandler(const QVariantMap& data)
{
    const QJsonObject delivery = objectField(data, "deliveryObject");
    // Stored before any branch, because later steps such as check_applyHandler read the kind from
    // User and not from this event.
    User::setDelivery(delivery);
    const int kind = Loose::toInt(delivery.value("id"));
    // Where the type is chosen at the start, cart_applyHandler returns before it reaches this
    // handler. The choice therefore continues the start-up with the place's data instead of
    // opening an order form.
    if (Place::deliveryAtStart() && kind != DeliveryType::RESTAURANT) {
        mStartup.updatePlaceInfo();
        return;
    }
    // For example, slot pick-up without a point id opens the point screen, while the same kind
    // with a point already chosen goes to openOrderForm, which asks for that point's grid.
    if (kind == DeliveryType::RESTAURANT)
        mScanner.startScan(data);
    else if (isSlotPickup(kind) && Loose::toText(User::orderPoint().value("id")).isEmpty())
        openPointScreen(); // the grid is the point's: its apply goes on to the slots
    else
        openOrderForm(kind);
}

bool OrderingOperations::isSlotPickup(int kind)
{
    return kind == DeliveryType::SELF && Constants::orderSelfTimeScreen();
}

void OrderingOperations::openPointScreen()
{
    mScreens.push(Screens::DELIVERY_POINT, ScreenStack::transitionLeftFunction(), {}, ScreenRecord::none());
}

// The slot test has to stand before the plain pick-up test, since a slot pick-up is also of the
// SELF kind and would otherwise get the ordinary form. A kind that matches no branch, RESTAURANT
// among them, opens nothing.
void OrderingOperations::openOrderForm(int kind)
{
    if (kind == DeliveryType::COURIER) {
        mScreens.push(Screens::ORDER_COURIER, ScreenStack::transitionLeftFunction());
    } else if (isSlotPickup(kind)) {
        // A fresh grid of the chosen point on every road; its answer opens the slot screen.
        ApiRequests::getOrderTimeGrid();
        // No screen is pushed on this branch, so the change is recorded by hand.
        mScreens.recordScreenChange();
    } else if (kind == DeliveryType::SELF) {
        mScreens.push(Screens::ORDER_SELF, ScreenStack::transitionLeftFunction());
    }
}

void OrderingOperations::deliveryPoint_applyHandler()
{
    const common::ClStackScreenNavigator* stack = mScreens.navigator();
    // Alone in the stack, the point screen has nothing to go back to, so the main screen takes its
    // place. Otherwise it returns to the screen that opened it.
    if (stack->stackCount() == 1) {
        mScreens.resetTo(Screens::MAIN, ScreenTransition::fadeOut(POINT_FADE_SECONDS));
        return;
    }
    // Opened by the receiving-type choice for lack of a point.
    const bool toSlots = stack->history().last().id == Screens::DELIVERY;
    // The history was read above because this pop changes it; afterwards its last entry would no
    // longer tell who opened the point screen.
    mScreens.pop(ScreenStack::transitionRightFunction());
    if (toSlots)
        openOrderForm(DeliveryType::SELF);
}

void OrderingOperations::check_applyHandler()
{
    // Presents in the cart need a signed-in guest. The alert offers the sign-in, and neither the
    // grid nor the order is requested.
    if (!User::isAuthed() && !Cart::presentList().isEmpty()) {
        mMessages.alerts().open("ALERT_TITLE_YOU_NEED_TO_REGISTER_PRESENTS_IN_CART",
                                "ALERT_TEXT_YOU_NEED_TO_REGISTER_PRESENTS_IN_CART",
                                {{AnswerMessages::BUTTON_DESTROY, Operations::DESTROY},
                                 {QStringLiteral("ALERT_BUTTON_AUTH"), Operations::LOGIN}});
        return;
    }
    // With slots the time is still to be chosen, so the grid is fetched in place of creating the
    // order now.
    if (isSlotPickup(Loose::toInt(User::delivery().value("id"))))
        ApiRequests::getOrderTimeGrid();
    else
        ApiRequests::createOrder();
}

void OrderingOperations::openConfidencePolicy(bool withAction)
{
    const QVariantMap page{{"title", QStringLiteral("screen_browser_title_app_confidence_policy")},
                           {"url", Place::appConfidencePageUrl()}};
    // The page is recorded in both cases. Without the action, as from the check screen, the record
    // just carries no extra fields.
    const ScreenRecord record{true, withAction ? QJsonObject{{"action", Operations::OPEN_CONFIDENCE_POLICY}}
                                               : QJsonObject{}};
    mScreens.pushWithData(Screens::BROWSER, ScreenStack::transitionLeftFunction(), mScreens.keptState(), page,
                          record);
}

void OrderingOperations::orderDetails_repeatHandler(const QVariantMap& data)
{
    const QJsonObject order = objectField(data, "item");
    // Kept before the question below, because the alert's buttons carry only an operation and not
    // the order it concerns.
    User::setOrderForRepeat(order);
    // A cart that already holds something is left untouched until the guest answers. With an
    // amount of 2, for instance, the alert opens and no line is added.
    if (Cart::productAmount() > 0) {
        mMessages.alerts().open(
            "ALERT_TITLE_REPEAT_ORDER_FROM_HISTORY", "ALERT_TEXT_REPEAT_ORDER_FROM_HISTORY",
            {{AnswerMessages::BUTTON_DESTROY, Operations::DESTROY},
             {QStringLiteral("ALERT_BUTTON_CONTINUE"), Operations::REPEAT_ORDER_FROM_HISTORY}});
        return;
    }
    // A product the menu no longer has would make a line without an id: it is left out. A
    // product listed twice goes in once, with both amounts.
    for (const CartObject& line : OrderRepeat::cartLines(order))
        Cart::setProduct(line);
    if (OrderRepeat::menuLacksAny(order))
        AnswerMessages::toast(QStringLiteral("TOAST_REPEAT_ORDER_PRODUCTS_MISSING"));
    // The row is not guarded, so this can be reached during a transition. The lines are in the
    // cart by then, and only the opening of its screen is skipped.
    if (mScreens.isTransitionActive())
        return;
    mScreens.navigator()->findAndDestroy(Screens::CART);
    mScreens.push(Screens::CART, ScreenStack::transitionLeftFunction(), mScreens.keptState());
}

void OrderingOperations::browser_payHandler(const QVariantMap& data)
{
    // A missing value would read as false below and bring up the repeat alert, so its presence is
    // tested first. Events of other page types, or without a current order, are ignored.
    if (!data.contains("value") || data.value("screenType").toString() != Screens::SCREEN_TYPE_PAY ||
        !User::hasCurrentOrderId())
        return;
    if (data.value("value").toBool())
        mRoad.confirmPayment();
    else
        mMessages.repeatPayAlert();
}

} // namespace app
