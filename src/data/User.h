#pragma once

#include "common/models/AuthModel.h"
#include "common/models/LoginModel.h"
#include "models/AddressModel.h"
#include "models/ClientModel.h"
#include "models/IdObject.h"
#include "models/OrderModel.h"
#include "models/PersonalObject.h"
#include "values/PayTypes.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QtNumeric>

#include <optional>

namespace app {

// The guest, signed in or not, and the order being put together, in memory. User
// checks nothing: writers store what they have. Records never read as missing: an
// empty one is made on first read and after it was set empty. The state file keeps a
// part of this across launches (see App).
class User
{
public:
    User() = delete;

    // Identity and sign-in.
    static common::AuthModel& auth() { return s().auth; }
    static void setAuth(const common::AuthModel& auth) { s().auth = auth; }
    static common::LoginModel& login() { return s().login; }
    static void setLogin(const common::LoginModel& login) { s().login = login; }
    static bool isAuthed() { return s().isAuthed; }
    static void setIsAuthed(bool authed) { s().isAuthed = authed; }
    // Every read drops the first country prefix from the phone, in the record itself.
    static ClientModel& client();
    static void setClient(const ClientModel& client = ClientModel()) { s().client = client; }
    static const QJsonObject& installReferrerParams() { return s().installReferrerParams; }
    static void setInstallReferrerParams(const QJsonObject& params) { s().installReferrerParams = params; }
    static const QString& installReferrer() { return s().installReferrer; }
    static void setInstallReferrer(const QString& referrer) { s().installReferrer = referrer; }
    // The locale restored from the state file.
    static const QString& storedLocale() { return s().storedLocale; }
    static void setStoredLocale(const QString& locale) { s().storedLocale = locale; }
    static const QString& notifiedAvailableVersion() { return s().notifiedAvailableVersion; }
    static void setNotifiedAvailableVersion(const QString& version)
    {
        s().notifiedAvailableVersion = version;
    }
    static bool confirmAppPolicy() { return s().confirmAppPolicy; }
    static void setConfirmAppPolicy(bool confirmed) { s().confirmAppPolicy = confirmed; }
    static bool disablePresent1() { return s().disablePresent1; }
    static void setDisablePresent1(bool disabled) { s().disablePresent1 = disabled; }
    // The balance at the external loyalty service; NaN while unknown.
    static double platius() { return s().platius; }
    static void setPlatius(double balance) { s().platius = balance; }

    // The order draft.
    static IdObject& city() { return s().city; }
    static void setCity(const IdObject& city = IdObject()) { s().city = city; }
    // {"id", "name", "cities"}; {"id": 1} (courier) until chosen, and again when set empty.
    static const QJsonObject& delivery() { return s().delivery; }
    static void setDelivery(const QJsonObject& delivery);
    // The chosen point as the menu data gives it; {} while none.
    static const QJsonObject& orderPoint() { return s().orderPoint; }
    static void setOrderPoint(const QJsonObject& point = QJsonObject()) { s().orderPoint = point; }
    static AddressModel& orderAddress() { return s().orderAddress; }
    static void setOrderAddress(const AddressModel& address = AddressModel()) { s().orderAddress = address; }
    // "city, street, house" with the names translated: the text geocoded and its cache key.
    static QString orderAddressName();
    // Every read drops the first country prefix from the phone, in the record itself.
    static PersonalObject& orderPersonal();
    static void setOrderPersonal(const PersonalObject& personal = PersonalObject())
    {
        s().orderPersonal = personal;
    }
    static const QDateTime& orderTime() { return s().orderTime; }
    static void setOrderTime(const QDateTime& time) { s().orderTime = time; }
    // The booked pick-up interval, UTC "YYYY-MM-DD HH:MM:00"; null without the time grid.
    static const QString& orderTimeFrom() { return s().orderTimeFrom; }
    static void setOrderTimeFrom(const QString& from) { s().orderTimeFrom = from; }
    static const QString& orderTimeTo() { return s().orderTimeTo; }
    static void setOrderTimeTo(const QString& to) { s().orderTimeTo = to; }
    static bool isDeliveryAsap() { return s().isDeliveryAsap; }
    static void setIsDeliveryAsap(bool asap) { s().isDeliveryAsap = asap; }
    static const QString& orderPersons() { return s().orderPersons; }
    static void setOrderPersons(const QString& persons) { s().orderPersons = persons; }
    static const QString& orderComment() { return s().orderComment; }
    static void setOrderComment(const QString& comment) { s().orderComment = comment; }
    static const QString& discontCard() { return s().discontCard; }
    static void setDiscontCard(const QString& card) { s().discontCard = card; }
    static bool deafMode() { return s().deafMode; }
    static void setDeafMode(bool deaf) { s().deafMode = deaf; }
    // The banknote the courier changes, 0 for none.
    static qint32 shortChange() { return s().shortChange; }
    static void setShortChange(qint32 banknote) { s().shortChange = banknote; }
    static qint32 paysystem() { return s().paysystem; }
    static void setPaysystem(qint32 paysystem) { s().paysystem = paysystem; }
    // {"id", "name"} of the chosen saved card; {} for a new card.
    static const QJsonObject& payCard() { return s().payCard; }
    static void setPayCard(const QJsonObject& card = QJsonObject()) { s().payCard = card; }
    static qint32 orderLoyaltiesSum() { return s().orderLoyaltiesSum; }
    static void setOrderLoyaltiesSum(qint32 points) { s().orderLoyaltiesSum = points; }
    static qint32 orderLoyaltiesId() { return s().orderLoyaltiesId; }
    static void setOrderLoyaltiesId(qint32 id) { s().orderLoyaltiesId = id; }
    static const QString& orderFromRestaurantData() { return s().orderFromRestaurantData; }
    static void setOrderFromRestaurantData(const QString& code) { s().orderFromRestaurantData = code; }
    static const std::optional<QJsonObject>& checkDetails() { return s().checkDetails; }
    static void setCheckDetails(const std::optional<QJsonObject>& check) { s().checkDetails = check; }
    static const std::optional<QJsonObject>& currentOrder() { return s().currentOrder; }
    static void setCurrentOrder(const std::optional<QJsonObject>& order) { s().currentOrder = order; }
    // A current order with an id: the one that payments are about.
    static bool hasCurrentOrderId();
    // The order to repeat as the order's details show it (with its "products"), held in the
    // settings map.
    static std::optional<QJsonObject> orderForRepeat();
    static void setOrderForRepeat(const std::optional<QJsonObject>& order);

    // Saved addresses the current account can serve, from the items of the address
    // answer; nothing empties them. Here and in the lists below, items that are not objects
    // with an id are left out.
    static const QList<AddressModel>& addressHistory() { return s().addressHistory; }
    static void setAddressHistory(const std::optional<QJsonArray>& items);
    static void removeAddressById(const QString& addressId);
    // The city of a saved address as the raw answer names it; an empty city when unknown.
    static IdObject getHistoryAddressCity(const QString& addressId);

    // The order history, in no set order. Setting merges by order id; nothing empties it.
    static QList<OrderModel> ordersHistory() { return s().ordersHistory.values(); }
    static void setOrdersHistory(const std::optional<QJsonArray>& items);
    static void removeOrderById(const QString& orderId) { s().ordersHistory.remove(orderId); }
    // The earliest created and the latest updated order; while there is none, an order
    // stamped with the current UTC time, from which the history pages backwards.
    static const OrderModel& firstCreatedOrder();
    static const OrderModel& lastUpdatedOrder();

    // Loyalty transactions, in no set order. Setting replaces them; nothing empties them.
    static QJsonArray loyaltyHistory();
    static void setLoyaltyHistory(const std::optional<QJsonArray>& items);

    // Favourite product ids in the order of marking; an id marked twice is listed twice.
    static const QStringList& favoriteProducts() { return s().favoriteProducts; }
    static void setFavoriteProducts(const QStringList& productIds = QStringList());
    static void addFavorite(const QString& productId);
    static void removeFavorite(const QString& productId);
    static bool isFavorite(const QString& productId) { return s().favorites.contains(productId); }
    static bool isCheckedProfileAddresses() { return s().isCheckedProfileAddresses; }
    static void setIsCheckedProfileAddresses(bool checked) { s().isCheckedProfileAddresses = checked; }
    static bool isCheckedProfileFavorites() { return s().isCheckedProfileFavorites; }
    static void setIsCheckedProfileFavorites(bool checked) { s().isCheckedProfileFavorites = checked; }

    // Notifications waiting to be shown, oldest first.
    static const QJsonArray& notifications() { return s().notifications; }
    static void addNotifications(const std::optional<QJsonArray>& items);
    // Takes the oldest waiting notification off the list.
    static std::optional<QJsonObject> takeFirstNotification();
    static const QJsonArray& startNotifications() { return s().startNotifications; }
    static void setStartNotifications(const QJsonArray& notices) { s().startNotifications = notices; }
    // The notification pop-up on screen, held in the settings map; null once it is gone.
    static QObject* currentNotification();
    static void setCurrentNotification(QObject* popup);

    // The last device position; latitude 90 and longitude 180 while none is known.
    static const QJsonObject& location() { return s().location; }
    static void setLocation(const QJsonObject& location) { s().location = location; }
    // The accepted geocoding result of an address text, or "custom"; undefined when none.
    static QJsonValue getGeoPositionByAddress(const QString& address)
    {
        return s().geoposition.value(address, QJsonValue(QJsonValue::Undefined));
    }
    static void setGeoPositionByAddress(const QString& address, const QJsonValue& result);
    // {"phone", "name", "title", "text"} that the next feedback request sends.
    static const std::optional<QJsonObject>& feedbackMessage() { return s().feedbackMessage; }
    static void setFeedbackMessage(const std::optional<QJsonObject>& message)
    {
        s().feedbackMessage = message;
    }

    // Values that screens and the controller hand to each other; invalid when absent.
    static QVariant getSettingByKey(const QString& key) { return s().settings.value(key); }
    static void setSettingByKey(const QString& key, const QVariant& value)
    {
        s().settings.insert(key, value);
    }
    static void removeSettingByKey(const QString& key) { s().settings.remove(key); }

    // Back to the start of the run. For tests.
    static void reset();

private:
    struct State
    {
        common::AuthModel auth;
        common::LoginModel login;
        bool isAuthed = false;
        ClientModel client;
        QJsonObject installReferrerParams;
        QString installReferrer;
        QString storedLocale;
        QString notifiedAvailableVersion;
        bool confirmAppPolicy = false;
        bool disablePresent1 = false;
        double platius = qQNaN();

        IdObject city;
        QJsonObject delivery;
        QJsonObject orderPoint;
        AddressModel orderAddress;
        PersonalObject orderPersonal;
        QDateTime orderTime;
        QString orderTimeFrom;
        QString orderTimeTo;
        bool isDeliveryAsap = false;
        QString orderPersons;
        QString orderComment;
        QString discontCard;
        bool deafMode = false;
        qint32 shortChange = 0;
        qint32 paysystem = PayTypes::MONEY;
        QJsonObject payCard;
        qint32 orderLoyaltiesSum = 0;
        qint32 orderLoyaltiesId = 0;
        QString orderFromRestaurantData;
        std::optional<QJsonObject> checkDetails;
        std::optional<QJsonObject> currentOrder;

        QList<AddressModel> addressHistory;
        QJsonArray originalAddressHistory;
        QHash<QString, OrderModel> ordersHistory;
        std::optional<OrderModel> firstCreatedOrder;
        std::optional<OrderModel> lastUpdatedOrder;
        QHash<QString, QJsonObject> loyaltyHistory;
        QStringList favoriteProducts;
        QSet<QString> favorites;
        bool isCheckedProfileAddresses = false;
        bool isCheckedProfileFavorites = false;

        QJsonArray notifications;
        QJsonArray startNotifications;
        QJsonObject location;
        QHash<QString, QJsonValue> geoposition;
        std::optional<QJsonObject> feedbackMessage;
        QVariantHash settings;

        State();
    };

    static State& s();
};

} // namespace app
