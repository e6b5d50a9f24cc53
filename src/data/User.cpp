/*
 * Holds the guest's data and the order draft in one process-wide State, and turns raw answer
 * arrays into the forms that screens look up. The setters of addresses, orders and favourites
 * refresh what is derived from them in the same call, so the pairs they keep stay in step. Many
 * getters hand out references into State, so a change made through a mutable one needs no setter.
 * A few values live under fixed keys in its settings map instead of in fields of their own.
 */
#include "data/User.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "values/Constants.h"
#include "values/DeliveryType.h"
#include "values/Patterns.h"

#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

const QString ID = QStringLiteral("id");

void dropPhoneCode(QString& phone)
{
    phone = Patterns::replaceFirst(std::move(phone), Constants::PHONE_CODE, QString());
}

// The saved address of an answer item, or nothing when the account cannot serve it:
// its city is unknown, or the city lists streets and the typed street is not one.
std::optional<AddressModel> servedAddress(const QJsonObject& item)
{
    const QJsonObject value = item[QStringLiteral("addressValue")].toObject();
    const QString cityId = Loose::toText(value[QStringLiteral("cityId")]);
    if (!Place::getCityById(cityId))
        return std::nullopt;
    const QJsonValue streetId = value[QStringLiteral("streetId")];
    const QString streetName = Loose::textOrEmpty(value[QStringLiteral("street")]);
    // A saved street id decides alone; the typed name is looked up only when there is none. A name
    // that is not found becomes an empty InCityObject, which the next check recognises by its
    // empty id.
    const InCityObject street = Loose::isTruthy(streetId)
                                    ? Place::getStreetById(Loose::toText(streetId), cityId)
                                    : Place::getStreetByName(streetName, cityId).value_or(InCityObject());
    // An address without a street name passes even in a city with listed streets.
    if (Place::isEnabledStreetsForCity(cityId) && !streetName.isEmpty() && street.id.isEmpty())
        return std::nullopt;
    QJsonObject source{{ID, item[ID]},
                       {QStringLiteral("created"), item[QStringLiteral("created")]},
                       {QStringLiteral("street"), street.toJson()}};
    for (const QString& field : {QStringLiteral("house"), QStringLiteral("entrance"), QStringLiteral("floor"),
                                 QStringLiteral("flat")})
        source.insert(field, value[field]);
    return AddressModel(source);
}

// Orders without a readable time take no part in the picks.
template <typename Better>
std::optional<OrderModel> pickOf(const QHash<QString, OrderModel>& orders, double OrderModel::*time,
                                 Better better)
{
    const OrderModel* picked = nullptr;
    for (const OrderModel& order : orders) {
        // NaN must be kept out before the comparison: once picked, it would compare false with
        // everything and never be replaced. With std::less, the times 300, NaN and 100 give 100.
        // Of equal times the first met stays, and the hash promises no order there.
        if (!std::isnan(order.*time) && (!picked || better(order.*time, picked->*time)))
            picked = &order;
    }
    return picked ? std::optional<OrderModel>(*picked) : std::nullopt;
}

} // namespace

// setDelivery and reset take their defaults from a fresh State, so these values are written down
// only here.
User::State::State() : delivery{{ID, DeliveryType::COURIER}}, location{{"latitude", 90}, {"longitude", 180}}
{
}

User::State& User::s()
{
    static State state;
    return state;
}

ClientModel& User::client()
{
    dropPhoneCode(s().client.phone);
    return s().client;
}

void User::setDelivery(const QJsonObject& delivery)
{
    s().delivery = delivery.isEmpty() ? State().delivery : delivery;
}

QString User::orderAddressName()
{
    const QString separator = QStringLiteral(", ");
    // The translated names tie the text to the locale, so a geocoding result stored under one
    // language may not be found under another. An empty house leaves a trailing separator, as in
    // "City, Street, ".
    return LocaleManager::getTranslate(city().name) + separator +
           LocaleManager::translateOrKeep(orderAddress().street.name) + separator + orderAddress().house;
}

PersonalObject& User::orderPersonal()
{
    dropPhoneCode(s().orderPersonal.phone);
    return s().orderPersonal;
}

std::optional<QJsonObject> User::orderForRepeat()
{
    const QVariant order = getSettingByKey(Constants::ORDER_FOR_REPEAT);
    // A missing key gives an invalid QVariant and so nullopt; a stored empty object still counts
    // as an order.
    return order.isValid() ? std::optional<QJsonObject>(order.toJsonObject()) : std::nullopt;
}

void User::setOrderForRepeat(const std::optional<QJsonObject>& order)
{
    if (order)
        setSettingByKey(Constants::ORDER_FOR_REPEAT, *order);
    else
        removeSettingByKey(Constants::ORDER_FOR_REPEAT);
}

void User::setAddressHistory(const std::optional<QJsonArray>& items)
{
    s().addressHistory.clear();
    // The raw items keep the addresses that the account cannot serve, so getHistoryAddressCity can
    // name their cities too. The served list is rebuilt from them in the answer's order.
    s().originalAddressHistory = Loose::objectsWithId(items.value_or(QJsonArray()));
    for (const QJsonValue item : s().originalAddressHistory) {
        if (std::optional<AddressModel> address = servedAddress(item.toObject()))
            s().addressHistory.append(*address);
    }
}

void User::removeAddressById(const QString& addressId)
{
    QList<AddressModel>& addresses = s().addressHistory;
    // Only the first match goes, and only from the served list; the raw items stay, so
    // getHistoryAddressCity still answers for a removed address.
    const auto found =
        std::find_if(addresses.begin(), addresses.end(),
                     [&addressId](const AddressModel& address) { return address.id == addressId; });
    if (found != addresses.end())
        addresses.erase(found);
}

IdObject User::getHistoryAddressCity(const QString& addressId)
{
    const QJsonArray& items = s().originalAddressHistory;
    // Goes from the end, so of several items with one id the last wins. A null id matches nothing.
    for (qsizetype index = items.size() - 1; index >= 0; --index) {
        const QJsonObject item = items.at(index).toObject();
        if (addressId.isNull() || Loose::toText(item[ID]) != addressId)
            continue;
        // Here "address" is JSON text inside the item, apart from the "addressValue" object that
        // servedAddress reads. Text that does not parse gives an object without fields.
        const QJsonObject address =
            QJsonDocument::fromJson(item[QStringLiteral("address")].toString().toUtf8()).object();
        return IdObject(QJsonObject{{ID, address[QStringLiteral("cityId")]}, {"name", address["city"]}});
    }
    return IdObject();
}

void User::setOrdersHistory(const std::optional<QJsonArray>& items)
{
    State& state = s();
    if (!items) {
        state.ordersHistory.clear();
        state.firstCreatedOrder.reset();
        state.lastUpdatedOrder.reset();
        return;
    }
    for (const QJsonValue item : Loose::objectsWithId(*items)) {
        OrderModel order(item);
        state.ordersHistory.insert(order.id, order);
    }
    // Picked over the whole merged map, not the new batch alone: with an order created at 200
    // held, a page that brings 100 moves the first order to 100. An order stamped by the getters
    // below is dropped here as well.
    state.firstCreatedOrder = pickOf(state.ordersHistory, &OrderModel::createdNumber, std::less<double>());
    state.lastUpdatedOrder = pickOf(state.ordersHistory, &OrderModel::updatedNumber, std::greater<double>());
}

const OrderModel& User::firstCreatedOrder()
{
    // The made order is stored, so its stamp stays the same on later reads until the next
    // setOrdersHistory or reset.
    if (!s().firstCreatedOrder) {
        s().firstCreatedOrder.emplace();
        s().firstCreatedOrder->created = common::DateTime::getUtcTimestampFromDate(App::currentTime());
    }
    return *s().firstCreatedOrder;
}

const OrderModel& User::lastUpdatedOrder()
{
    if (!s().lastUpdatedOrder) {
        s().lastUpdatedOrder.emplace();
        s().lastUpdatedOrder->updated = common::DateTime::getUtcTimestampFromDate(App::currentTime());
    }
    return *s().lastUpdatedOrder;
}

QJsonArray User::loyaltyHistory()
{
    QJsonArray transactions;
    for (const QJsonObject& transaction : std::as_const(s().loyaltyHistory))
        transactions.append(transaction);
    return transactions;
}

void User::setLoyaltyHistory(const std::optional<QJsonArray>& items)
{
    s().loyaltyHistory.clear();
    // Keyed by id, so of two transactions with one id the later stays.
    for (const QJsonValue item : Loose::objectsWithId(items.value_or(QJsonArray())))
        s().loyaltyHistory.insert(Loose::toText(item[ID]), item.toObject());
}

void User::setFavoriteProducts(const QStringList& productIds)
{
    s().favoriteProducts = productIds;
    // The list keeps order and repeats, while the set answers isFavorite without a search; a
    // change of favourites must touch both.
    s().favorites = QSet<QString>(productIds.begin(), productIds.end());
}

void User::addFavorite(const QString& productId)
{
    s().favorites.insert(productId);
    s().favoriteProducts.append(productId);
}

void User::removeFavorite(const QString& productId)
{
    // With A, B, A listed, removing A leaves B, A, and A is still a favourite.
    s().favoriteProducts.removeOne(productId);
    // An id listed twice stays a favourite until its last entry goes.
    if (!s().favoriteProducts.contains(productId))
        s().favorites.remove(productId);
}

void User::addNotifications(const std::optional<QJsonArray>& items)
{
    for (const QJsonValue item : items.value_or(QJsonArray()))
        s().notifications.append(item);
}

std::optional<QJsonObject> User::takeFirstNotification()
{
    if (s().notifications.isEmpty())
        return std::nullopt;
    // An item that is not an object comes out as an empty one, which differs from the nullopt of
    // an empty list.
    return s().notifications.takeAt(0).toObject();
}

QObject* User::currentNotification()
{
    // The QPointer turns null when the pop-up is destroyed, so a leftover key reads the same as a
    // missing one. The map does not own the pop-up.
    return getSettingByKey(Constants::CURRENT_NOTIFICATION_DISPLAY_OBJECT).value<QPointer<QObject>>().data();
}

void User::setCurrentNotification(QObject* popup)
{
    if (popup)
        setSettingByKey(Constants::CURRENT_NOTIFICATION_DISPLAY_OBJECT,
                        QVariant::fromValue(QPointer<QObject>(popup)));
    else
        removeSettingByKey(Constants::CURRENT_NOTIFICATION_DISPLAY_OBJECT);
}

void User::setGeoPositionByAddress(const QString& address, const QJsonValue& result)
{
    s().geoposition.insert(address, result);
}

void User::reset()
{
    s() = State();
}

bool User::hasCurrentOrderId()
{
    // Presence is tested first, because reading through an empty optional is undefined.
    return currentOrder() && !common::Loose::toText(currentOrder()->value(QStringLiteral("id"))).isEmpty();
}

} // namespace app
