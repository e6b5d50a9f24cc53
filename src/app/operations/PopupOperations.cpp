/*
 * Turns the buttons and closings of the pop-ups into calls on the cart, the user data, the API
 * requests and the screen stack. install() only registers rows with the router, grouped by screen
 * id; the work happens later, when a handler is called with the event's fields. Many handlers
 * capture this object and use the references given at construction, so it has to outlive the rows.
 * Two handlers lead into other rows or screens: the repeat from history routes a made-up event,
 * and the order review opens a pop-up that the alerts then listen to.
 */
#include "app/operations/PopupOperations.h"

#include "app/answers/NotificationQueue.h"
#include "app/guest/OrderRoad.h"
#include "app/operations/OperationRouter.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/events/EventFields.h"
#include "common/models/RequestModel.h"
#include "common/utils/DateTime.h"
#include "common/utils/Device.h"
#include "controls/popups/PopupFactories.h"
#include "controls/screens/PopupAwareScreen.h"
#include "data/Cart.h"
#include "data/User.h"
#include "models/ClientModel.h"
#include "platform/engine/DisplayObject.h"
#include "utils/ApiRequests.h"
#include "utils/ExternalLinks.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

#include <QUrlQuery>

namespace app {

using common::objectField;

namespace {

// A birthday is a calendar date: stored as that day's midnight, whatever the time zone.
QString birthdayStamp(const QDate& day)
{
    // The time part is fixed text and is never computed. An invalid date formats as an empty
    // string, so only the time part would be left.
    return day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

} // namespace

PopupOperations::PopupOperations(ScreenStack& screens, ShellAlerts& alerts, NotificationQueue& notifications,
                                 OperationRouter& router, OrderRoad& road)
    : mScreens(screens), mAlerts(alerts), mNotifications(notifications), mRouter(router), mRoad(road)
{
}

void PopupOperations::install(OperationRouter& router)
{
    // The rows go to the router passed in, while the repeat from history later routes through
    // mRouter, the one given at construction.
    installAlerts(router);
    installOthers(router);
    router.addRows(Screens::CART, {{Operations::SHOW_NOTIFICATION, false,
                                    [this](const QVariantMap&) { mNotifications.showNotification(); }}});
}

void PopupOperations::installAlerts(OperationRouter& router)
{
    router.addRows(
        Screens::POPUP_ALERT,
        {{Operations::DESTROY, false, [this](const QVariantMap&) { alert_destroyHandler(); }},
         {Operations::CLEAR, false,
          [this](const QVariantMap&) {
              // The cart is emptied first, so that the active screen's commitData(), which the
              // refresh calls, runs with the empty cart.
              Cart::clear();
              mScreens.refreshActiveScreen();
          }},
         {Operations::REPEAT_ORDER_FROM_HISTORY, false,
          [this](const QVariantMap&) {
              // The repeat starts from an empty cart. The event is made up as if the order details
              // screen had sent it, so it is routed under that screen's id. The held order must
              // still be there: alert_destroyHandler() drops it, and without one the item is an
              // empty object.
              Cart::clear();
              mRouter.routeMadeUp({{"operation", Operations::REPEAT},
                                   {"screen", Screens::ORDER_DETAILS},
                                   {"item", User::orderForRepeat().value_or(QJsonObject())}});
          }},
         {Operations::LOGIN, true, [this](const QVariantMap&) { openLogin(); }},
         {Operations::REPEAT_PAY, false, [](const QVariantMap&) { ApiRequests::getPaymentInfo(); }},
         {Operations::PAY_BY_MONEY, false,
          [](const QVariantMap&) { ApiRequests::changePaySystem(PayTypes::MONEY); }},
         {Operations::CANCEL_ORDER, false, [this](const QVariantMap&) { alert_cancelOrderHandler(); }},
         {Operations::REPEAT, false,
          [](const QVariantMap& data) {
              // A missing field, or one of another type, converts to a null request, and then
              // nothing is sent.
              if (const auto request = data.value("request").value<common::RequestPtr>())
                  ApiRequests::sendRequest(request);
          }},
         {Operations::GRANT, false, [](const QVariantMap&) {}}});
}

void PopupOperations::installOthers(OperationRouter& router)
{
    router.addRows(Screens::POPUP_BIRTHDAY, {{Operations::APPLY, false,
                                              [](const QVariantMap& data) {
                                                  // The held profile takes the birthday from the
                                                  // server's answer only.
                                                  ClientModel sent = User::client();
                                                  // Works on a local model with the rest of the
                                                  // profile as it is held. Only the date of the picked
                                                  // moment counts: 7 May 1990, 15:30 is sent as
                                                  // "1990-05-07 00:00:00".
                                                  sent.birthday =
                                                      birthdayStamp(data.value("day").toDateTime().date());
                                                  ApiRequests::saveProfile(sent);
                                              }},
                                             {Operations::DESTROY, false, [this](const QVariantMap&) {
                                                  // Closing the picker does not look at whether a day
                                                  // was applied; the main screen is refreshed either
                                                  // way, and other screens are left as they are.
                                                  if (mScreens.activeScreenId() == Screens::MAIN)
                                                      mScreens.refreshActiveScreen();
                                              }}});
    router.addRows(Screens::POPUP_BONUS,
                   {{Operations::DESTROY, false, [this](const QVariantMap&) { mNotifications.release(); }}});
    router.addRows(Screens::POPUP_INFO, {{Operations::LOGIN, true, [this](const QVariantMap&) {
                                              // The setting is stored before the login screen is
                                              // pushed, so that whatever runs during the push
                                              // already finds it.
                                              User::setSettingByKey(Operations::ORDER_AFTER_LOGIN, true);
                                              openLogin();
                                          }}});
    router.addRows(Screens::POPUP_RATE_APP,
                   {{Operations::RATING_POSITIVE, true,
                     [](const QVariantMap&) {
                         // On iOS this row opens nothing; elsewhere the page goes out as
                         // percent-encoded text.
                         if (!common::Device::isIos())
                             ExternalLinks::openWeb(storePage().toString(QUrl::FullyEncoded));
                     }},
                    {Operations::RATING_NEGATIVE, true, [this](const QVariantMap&) {
                         mScreens.push(Screens::FEEDBACK, ScreenStack::transitionLeftFunction(), {},
                                       ScreenRecord::none());
                     }}});
    router.addRows(
        Screens::POPUP_ORDER_REVIEW,
        {{Operations::ADD, false, [this](const QVariantMap& data) { orderReview_addHandler(data); }},
         {Operations::DESTROY, false, [](const QVariantMap&) {}}});
}

void PopupOperations::alert_destroyHandler()
{
    // The active screen is asked for its own pop-ups last, once the queue is released and the held
    // order is gone. A null screen, or one that is not a PopupAwareScreen, fails the cast and is
    // skipped.
    mNotifications.release();
    User::setOrderForRepeat(std::nullopt);
    if (auto* page = dynamic_cast<PopupAwareScreen*>(mScreens.activeScreen()))
        page->checkPopups();
}

void PopupOperations::alert_cancelOrderHandler()
{
    // The order of the calls matters: the cancel request is issued while the order is still held,
    // and only then is the order forgotten and the main screen shown. The profile is asked for at
    // the end, after the cancel request.
    ApiRequests::cancelOrder();
    OrderRoad::forgetOrder();
    mRoad.returnToMain();
    ApiRequests::getProfile();
}

void PopupOperations::openLogin()
{
    mScreens.push(Screens::LOGIN, ScreenStack::transitionLeftFunction());
}

void PopupOperations::orderReview_addHandler(const QVariantMap& data)
{
    // The id is the text of "params" with the first occurrence of the pattern cut out and the rest
    // kept. With P for the pattern, "P42" gives "42" and "xP42" gives "x42"; text without the
    // pattern is passed on whole.
    QString orderId = objectField(data, "pmd").value("params").toString();
    const qsizetype prefix = orderId.indexOf(Patterns::ORDER_REVIEW);
    if (prefix >= 0)
        orderId.remove(prefix, Patterns::ORDER_REVIEW.size());
    // open() returns null when no maker is registered for the id, so only a pop-up that was really
    // made gets listened to.
    if (platform::DisplayObject* review = PopupFactories::open(Screens::POPUP_ORDER_REVIEW, orderId))
        mAlerts.listen(review);
}

QUrl PopupOperations::storePage()
{
    // Built part by part, so that QUrl places the separators itself; with a host set, the path has
    // to begin with a slash. A prefix "p." and an app id "shop" give the query "id=p.shop".
    QUrl page;
    page.setScheme(QStringLiteral("https"));
    page.setHost(Constants::APP_STORE_HOST());
    page.setPath(QStringLiteral("/store/apps/details"));
    page.setQuery(
        QUrlQuery{{QStringLiteral("id"), Constants::APP_STORE_PACKAGE_PREFIX() + common::Device::appId()}});
    return page;
}

} // namespace app
