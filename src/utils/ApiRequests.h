#pragma once

#include "common/controls/popups/BusyLoaderSink.h"
#include "common/models/RequestModel.h"
#include "models/ClientModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

namespace app {

// Every server call of the app: the send step that completes, signs, registers and posts
// a request, and one function per call that builds its request from the app's state at
// the moment it runs. A call whose condition fails sends nothing; calls the guest must
// wait for are shown on the busy loader, when one is set.
class ApiRequests
{
public:
    using Clock = std::function<QDateTime()>;

    ApiRequests() = delete;

    // Registers the request (a known uid keeps its record), writes "lang", "time",
    // "timestamp" and "timezoneOffset" from one clock reading, signs it when it is marked
    // signed, writes "clientInfo" and hands it to the transport. A re-send of the same
    // request keeps its uid and gets a new time and signature.
    static void sendRequest(const common::RequestPtr& request, const QString& url = {},
                            const QString& requestType = QStringLiteral("POST"));

    // Writes "token" and "signature" from the guest's current credentials.
    static const common::RequestPtr& sign(const common::RequestPtr& request);

    // Start-up, account and sign-in. getObjects first forgets the holder's accounts.
    static void getObjects();
    static void getStartNotifications();
    static void setAccountChoice();
    static void sendCodeToPhone();
    static void createTokenBySession();
    static void refreshToken();
    static void deleteToken();

    // Profile, addresses, order history and favourites; the getters send only for a
    // signed-in guest, and only one address request runs at a time.
    static void getProfile(bool busy = false);
    // The record goes as the item; the held profile stays as it is until the answer.
    static void saveProfile(const ClientModel& item);
    static void getProfileAddresses(bool busy = false);
    static void removeClientAddress(const QString& id);
    static void getProfileOrders(bool busy = false);
    static void getProfileFavorites(bool busy = false);
    static void updateFavoriteItem(const QString& id, bool enabled);

    // Notifications, feedback and social networks. sendRecall needs a feedback message.
    static void registerPushToken(const QString& token, qint32 status);
    static void getDetails(const QString& id, qint32 documentType);
    static void getLoyaltyDetails(const QString& id);
    static void setInfo(const QJsonValue& item);
    // The message sent, or null when there is none.
    static common::RequestPtr sendRecall();
    static void addSocialsActivity(const std::optional<QJsonObject>& activity = std::nullopt);

    // Checks and orders, for courier, self-pickup and in-restaurant delivery only; the
    // order's history. cancelOrder needs a current order.
    static void createCheck(bool busy = false);
    static void createOrder();
    static void getOrderTimeGrid();
    static void geocode();
    static void cancelOrder();
    static void getOrdersById(const QString& id);
    static void hideOrder(const QString& id);
    static void sendOrderReview(const std::optional<QJsonObject>& review = std::nullopt);

    // Payment at the bank the chosen pay system names, and saved cards. The payment calls
    // need a current order with an id, the saved cards a chosen account: without it nothing
    // is sent and null is returned.
    static common::RequestPtr getPaymentInfo();
    static void getPaymentForm();
    static void changePaySystem(qint32 paySystem);
    static void getBindings(bool busy = true);
    static common::RequestPtr sbs_getSavedCards();
    static common::RequestPtr sbs_registerOrder(const QString& order, const QString& cardId = {});

    // Loyalty. A promo code wins over a scanned code.
    static void getTransactions();
    static void createTransactionForPromocode(const QString& promo = {}, const QString& qr = {});
    static void getPlatius();

    // The busy loader that requests the guest must wait for are shown on; none by default.
    static common::BusyLoaderSink* busyLoader();
    static void setBusyLoader(common::BusyLoaderSink* loader);

    static void setClock(Clock clock);

    // The system clock and no busy loader again, for tests.
    static void reset();

private:
    static constexpr bool SIGNED = true;
    static constexpr bool UNSIGNED = false;
    static constexpr bool ON_LOADER = true;
    static constexpr bool OFF_LOADER = false;

    // Builds the request with a new uid, sends it and, when asked, shows it on the loader.
    static common::RequestPtr post(const QString& service, const QString& method, const QJsonObject& data,
                                   bool isSigned, bool showOnLoader);
};

} // namespace app
