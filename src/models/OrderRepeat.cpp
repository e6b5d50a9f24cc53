/*
 * Maps the products of a past order to today's menu and builds cart lines from them. The three
 * public checks and builders share internalProductId, so they look up the same menu product for an
 * ordered one. cartLines does not test the sync system or modifiers, so a caller that cares about
 * those has to ask isRepeatable first.
 */
#include "models/OrderRepeat.h"

#include "common/utils/Loose.h"
#include "data/Place.h"

#include <QJsonArray>

#include <algorithm>

namespace app {

using common::Loose;

QString OrderRepeat::internalProductId(const QJsonValue& ordered)
{
    const QString external = Loose::toText(ordered["externalId"]);
    return Place::getInternaProductId(external.isEmpty() ? Loose::toText(ordered["id"]) : external);
}

bool OrderRepeat::isRepeatable(const QJsonObject& order)
{
    // Absent on both sides counts as the same system.
    if (Place::syncSystem() != Loose::toText(order.value("syncSystem")))
        return false;
    // A missing or non-array list reads as empty, and such an order is not repeatable.
    const QJsonArray products = order.value("products").toArray();
    if (products.isEmpty())
        return false;
    for (const QJsonValue ordered : products) {
        const ProductObject product = Place::getProductById(internalProductId(ordered));
        // An empty id is how a product missing from the menu shows up here.
        if (product.id.isEmpty() || product.hasModifiers)
            return false;
    }
    return true;
}

bool OrderRepeat::menuLacksAny(const QJsonObject& order)
{
    const QJsonArray products = order.value("products").toArray();
    // With no products listed this is false, although isRepeatable refuses the same order.
    return std::any_of(products.begin(), products.end(), [](const QJsonValue& ordered) {
        return Place::getProductById(internalProductId(ordered)).id.isEmpty();
    });
}

QList<CartObject> OrderRepeat::cartLines(const QJsonObject& order)
{
    QList<CartObject> lines;
    // Maps a menu product id to the position of its line in the list.
    QHash<QString, qsizetype> lineOf;
    for (const QJsonValue ordered : order.value("products").toArray()) {
        const ProductObject product = Place::getProductById(internalProductId(ordered));
        if (product.id.isEmpty())
            continue;
        const int amount = Loose::toInt(ordered["amount"]);
        // Products 7, 9 and 7 with amounts 2, 1 and 3 give two lines: 7 with 5, then 9 with 1.
        // Different ordered ids that map to one menu product merge too.
        if (lineOf.contains(product.id)) {
            lines[lineOf.value(product.id)].amount += amount;
            continue;
        }
        // The size before the append is the index the new line will get, so the order of these two
        // steps matters.
        lineOf.insert(product.id, lines.size());
        lines.append(
            CartObject(QJsonObject{{"id", product.id}, {"amount", amount}, {"price", product.price}}));
    }
    return lines;
}

} // namespace app
