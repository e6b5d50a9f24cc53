/*
 * Fills an order of the history from JSON, replacing texts, counters and the times derived from
 * them in one pass. The constructor and later refreshes share setFrom, so both read a record by
 * the same rules.
 */
#include "models/OrderModel.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"

#include <QJsonObject>

namespace app {

using common::DateTime;
using common::Loose;

namespace {

// The history counts kinds, states and statuses from 1.
qint32 countedFromOne(const QJsonValue& value)
{
    // Only 0 is lifted to 1; any other number, such as 3, passes unchanged.
    const qint32 number = Loose::toInt(value);
    return number == 0 ? 1 : number;
}

} // namespace

OrderModel::OrderModel(const QJsonValue& source)
{
    setFrom(source);
}

void OrderModel::setFrom(const QJsonValue& source)
{
    // On a refresh with a non-object the order keeps its previous values.
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    accountId = Loose::toInt(from["accountId"]);
    created = Loose::toText(from["created"]);
    data = from["data"];
    type = countedFromOne(from["type"]);
    deliveryId = Loose::toInt(from["deliveryId"]);
    deliveryName = Loose::textOrEmpty(from["deliveryName"]);
    id = Loose::toText(from["id"]);
    externalNumber = Loose::toText(from["externalNumber"]);
    state = countedFromOne(from["state"]);
    status = countedFromOne(from["status"]);
    readState = countedFromOne(from["readState"]);
    // Needs created to be read already, since it is the fallback for an order that was never
    // updated.
    updated = Loose::textOr(from["updated"], created);
    price = Loose::toText(from["price"]);
    // Both numbers are derived from the texts set above and must be recomputed whenever those
    // change.
    createdNumber = DateTime::getUtcMsFromUtcTimestamp(created);
    updatedNumber = DateTime::getUtcMsFromUtcTimestamp(updated);
}

} // namespace app
