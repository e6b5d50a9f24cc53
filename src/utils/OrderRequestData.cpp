/*
 * Builds the JSON data of a check or an order from a table of keys. The delivery id and the
 * purpose pick one column bit, and build walks the table, calling the value function of each key
 * whose mask holds that bit. The value functions read the current state of User, Cart and Place,
 * so the result is a snapshot of the moment of the call. For self-pickup a last step rewrites the
 * time fields when an interval is booked.
 */
#include "utils/OrderRequestData.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/RequestBlocks.h"
#include "values/DeliveryType.h"
#include "values/PayTypes.h"

#include <QLatin1String>

namespace app {

using common::Loose;

namespace {

using Purpose = OrderRequestData::Purpose;

const QString ID = QStringLiteral("id");
const QString TIME = QStringLiteral("time");

// The columns of the key table: check or order, by delivery kind.
enum Columns : unsigned
{
    C1 = 1 << 0,
    C2 = 1 << 1,
    C4 = 1 << 2,
    O1 = 1 << 3,
    O2 = 1 << 4,
    O4 = 1 << 5,
    ALL = C1 | C2 | C4 | O1 | O2 | O4,
};

struct Column
{
    Purpose purpose;
    int kind;

    // Zero for a kind that is neither courier, self-pickup nor in the restaurant.
    unsigned bit() const
    {
        // The order columns lie three bits above those of the check: self-pickup is 2 << 0 = 2
        // (C2) for a check and 2 << 3 = 16 (O2) for an order. The enum and these shifts must
        // change together.
        const int offset = purpose == Purpose::Order ? 3 : 0;
        switch (kind) {
        case DeliveryType::COURIER:
            return 1u << offset;
        case DeliveryType::SELF:
            return 2u << offset;
        case DeliveryType::RESTAURANT:
            return 4u << offset;
        }
        return 0;
    }
};

QJsonObject idOf(const QJsonObject& object)
{
    // With no id in the source the value is undefined, and inserting an undefined value adds no
    // key, so the result is an empty object rather than a null id.
    return {{ID, object.value(ID)}};
}

QString utcText(const QDateTime& time)
{
    return common::DateTime::getUtcTimestampFromDate(time);
}

QJsonValue analytics(const Column&)
{
    return QJsonObject{{QStringLiteral("fromRecommended"), Cart::recommendedList()}};
}

QJsonValue city(const Column&)
{
    return User::city().toJson();
}

// A copy, so that the stored contact keeps its phone without the prefix.
QJsonValue client(const Column&)
{
    PersonalObject contact = User::orderPersonal();
    // An empty phone stays empty; adding the prefix would send the bare country code as if it were
    // a number.
    contact.phone = contact.phone.isEmpty() ? QStringLiteral("") : RequestBlocks::phone(contact.phone);
    return contact.toJson();
}

QJsonValue comment(const Column&)
{
    return Loose::fromText(User::orderComment());
}

QJsonValue currency(const Column&)
{
    return Place::currencyCode();
}

QJsonValue deliveryAsap(const Column&)
{
    return User::isDeliveryAsap();
}

QJsonValue delivery(const Column&)
{
    return idOf(User::delivery());
}

QJsonValue deliveryDetails(const Column& column)
{
    // The shape follows the delivery kind alone, the same for check and order. The default branch
    // is the restaurant, since build has already turned away the other kinds.
    switch (column.kind) {
    case DeliveryType::COURIER:
        // The location is left out while the address text was never geocoded.
        return QJsonObject{
            {QStringLiteral("address"), User::orderAddress().toJson()},
            {QStringLiteral("location"), User::getGeoPositionByAddress(User::orderAddressName())}};
    case DeliveryType::SELF: {
        const QJsonObject& point = User::orderPoint();
        const QString cityId = QStringLiteral("cityId");
        // The pick-up time travels inside the details here, not under "orderTime"; applyInterval
        // takes it out again when an interval is booked.
        return QJsonObject{
            {QStringLiteral("point"), QJsonObject{{ID, point.value(ID)}, {cityId, point.value(cityId)}}},
            {TIME, utcText(User::orderTime())}};
    }
    default:
        return QJsonObject{{QStringLiteral("qrCode"), Loose::fromText(User::orderFromRestaurantData())}};
    }
}

// Courier only; "" for as soon as possible, whatever time an earlier choice left.
QJsonValue courierTime(const Column&)
{
    const QDateTime& time = User::orderTime();
    // An earlier choice may leave a valid time behind, so the as-soon-as-possible flag has to be
    // tested as well.
    const bool chosen = time.isValid() && !User::isDeliveryAsap();
    return QJsonObject{{QStringLiteral("to"), chosen ? utcText(time) : QStringLiteral("")}};
}

QJsonValue discontCard(const Column& column)
{
    // An order has one shape for the card, an object with its name. A check has three: an entry
    // object for courier, the bare value for self-pickup, and an empty text in the restaurant,
    // where the card is not looked at.
    const QString& card = User::discontCard();
    if (column.purpose == Purpose::Order)
        return QJsonObject{{QStringLiteral("name"), Loose::fromText(card)}};
    switch (column.kind) {
    case DeliveryType::COURIER: {
        IdObject entry;
        // A null card becomes an empty text before it goes into the entry, so the name is never a
        // null string.
        entry.name = card.isNull() ? QStringLiteral("") : card;
        return entry.toJson();
    }
    case DeliveryType::SELF:
        return Loose::fromText(card);
    default:
        return QStringLiteral("");
    }
}

QJsonValue deafMode(const Column&)
{
    return User::deafMode();
}

QJsonValue loyalty(const Column&)
{
    return QJsonObject{{ID, User::orderLoyaltiesId()},
                       {QStringLiteral("paymentSum"), User::orderLoyaltiesSum()}};
}

QJsonValue holder(const Column&)
{
    return RequestBlocks::holder();
}

QJsonValue owner(const Column&)
{
    return RequestBlocks::owner();
}

QJsonValue payCard(const Column&)
{
    return idOf(User::payCard());
}

QJsonValue paySystem(const Column&)
{
    return QJsonObject{{ID, User::paysystem()}};
}

QJsonValue persons(const Column&)
{
    return Loose::fromText(User::orderPersons());
}

QJsonValue products(const Column&)
{
    return Cart::productsForOrder();
}

QJsonValue presents(const Column&)
{
    return Cart::presentsForOrder();
}

// The banknote to change matters only for cash.
QJsonValue shortChange(const Column&)
{
    // Both branches are wrapped in QJsonValue because the conditional operator needs one common
    // type.
    return User::paysystem() == PayTypes::MONEY ? QJsonValue(User::shortChange())
                                                : QJsonValue(QStringLiteral(""));
}

QJsonValue orderPoint(const Column&)
{
    return idOf(User::orderPoint());
}

// One row of the table. The value function is a plain pointer, so every builder takes the column,
// even those that ignore it.
struct Key
{
    QLatin1String name;
    // The columns in which the key is sent, as a mask: ALL is 63, and ALL & ~O4 is 63 - 32 = 31,
    // everything but the restaurant order.
    unsigned columns;
    QJsonValue (*value)(const Column&);
};

// Self-pickup sends "orderTime" only with a booked interval; see build.
const Key KEYS[] = {
    {QLatin1String("analytics"), ALL, analytics},
    {QLatin1String("city"), ALL, city},
    {QLatin1String("client"), ALL & ~O4, client},
    {QLatin1String("comment"), O1 | O2, comment},
    {QLatin1String("currency"), O1 | O2 | O4, currency},
    {QLatin1String("isDeliveryAsap"), C1 | O1, deliveryAsap},
    {QLatin1String("delivery"), ALL, delivery},
    {QLatin1String("deliveryDetails"), ALL, deliveryDetails},
    {QLatin1String("orderTime"), C1 | O1, courierTime},
    {QLatin1String("discontCard"), ALL & ~O4, discontCard},
    {QLatin1String("isDeaf"), O1 | O2, deafMode},
    {QLatin1String("loyalty"), O1 | O2, loyalty},
    {QLatin1String("holder"), ALL, holder},
    {QLatin1String("owner"), ALL, owner},
    {QLatin1String("payCard"), O1 | O2, payCard},
    {QLatin1String("paysystem"), O1 | O2 | O4, paySystem},
    {QLatin1String("persons"), C1 | C2 | O1 | O2, persons},
    {QLatin1String("products"), ALL, products},
    {QLatin1String("presents"), ALL, presents},
    {QLatin1String("shortchange"), O1 | O2, shortChange},
    {QLatin1String("orderPoint"), O1 | O2, orderPoint},
};

// A booked pick-up interval replaces the pick-up time.
void applyInterval(QJsonObject& data)
{
    const QString& from = User::orderTimeFrom();
    const QString& to = User::orderTimeTo();
    // Both ends are needed; with only one of them the single pick-up time stays in force.
    if (from.isEmpty() || to.isEmpty())
        return;
    data.insert(QStringLiteral("orderTime"),
                QJsonObject{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}});
    // toObject gives a copy, so the shortened details have to be inserted again to take effect.
    QJsonObject details = data.value(QStringLiteral("deliveryDetails")).toObject();
    details.remove(TIME);
    data.insert(QStringLiteral("deliveryDetails"), details);
}

} // namespace

std::optional<QJsonObject> OrderRequestData::build(Purpose purpose)
{
    // The id of the chosen delivery doubles as its kind.
    const Column column{purpose, Loose::toInt(User::delivery().value(ID))};
    const unsigned bit = column.bit();
    if (bit == 0)
        return std::nullopt;
    QJsonObject data;
    for (const Key& key : KEYS) {
        // For a courier order the bit is 8: "orderTime" has the mask C1 | O1 = 9 and is sent,
        // while "payCard" with O1 | O2 = 24 is sent too. For a courier check the bit is 1, and
        // "payCard" is left out.
        if (key.columns & bit)
            data.insert(key.name, key.value(column));
    }
    // This runs after the loop because it edits the "deliveryDetails" that the loop has put in.
    if (column.kind == DeliveryType::SELF)
        applyInterval(data);
    return data;
}

} // namespace app
