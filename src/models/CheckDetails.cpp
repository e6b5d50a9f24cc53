/*
 * Flattens the server's check into typed fields. Products and presents share one line reader,
 * while payment systems, warnings and line options stay as raw JSON. Missing branches need no
 * checks, because subscripting an undefined JSON value gives undefined again, which the
 * conversions then receive.
 */
#include "models/CheckDetails.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

namespace {

QJsonArray entriesOf(const QJsonValue& listOrObject)
{
    // A list passes through as it is. An object gives up its keys and keeps the values in key
    // order, so {"a": 1, "b": 2} becomes [1, 2]; any other value gives an empty list.
    if (listOrObject.isArray())
        return listOrObject.toArray();
    QJsonArray entries;
    const QJsonObject object = listOrObject.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        entries.append(it.value());
    return entries;
}

QList<CheckDetails::Line> linesOf(const QJsonValue& list)
{
    QList<CheckDetails::Line> lines;
    for (const QJsonValue entry : list.toArray()) {
        CheckDetails::Line line;
        line.id = Loose::textOrEmpty(entry["id"]);
        line.amount = Loose::toReal(entry["amount"]);
        line.price = Loose::toReal(entry["price"]);
        line.dPrice = Loose::toReal(entry["dPrice"]);
        line.modifiers = entriesOf(entry["modifiers"]);
        lines.append(line);
    }
    return lines;
}

} // namespace

CheckDetails::CheckDetails(const QJsonObject& check)
{
    products = linesOf(check["products"]);
    presents = linesOf(check["presents"]);
    const QJsonValue prices = check["prices"];
    basket = Loose::toReal(prices["basket"]);
    discount = Loose::toReal(prices["discount"]);
    delivery = Loose::toReal(prices["delivery"]);
    deliveryIsSetByManager = Loose::isTruthy(prices["deliveryIsSetByManager"]);
    paysystems = check["paysystems"].toArray();
    warnings = check["warnings"].toArray();
    isPointEnabled = Loose::isTruthy(check["isPointEnabled"]);
    isPointRequired = Loose::isTruthy(check["isPointRequired"]);
    // Ids are stored as text, whichever JSON type they arrive in.
    for (const QJsonValue id : check["points"].toArray())
        points.append(Loose::textOrEmpty(id));
    const QJsonValue offer = check["loyalties"].toArray().at(0); // Undefined when there is none
    loyaltyId = Loose::toInt(offer["id"]);
    // Without an offer this stays 0, and hasLoyaltyOffer() then answers false.
    loyaltyMaxSum = Loose::toInt(offer["payment"]["maxSum"]);
}

} // namespace app
