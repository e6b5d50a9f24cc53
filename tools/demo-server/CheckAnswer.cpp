/*
 * Builds the data of one check from the cart in the call, first with built-in defaults and then,
 * when the holder's fixture has a "check" object, with that object's offers laid over them. The
 * cart lines are charged and echoed back, and their basket sum feeds the prices, the total and the
 * limit on loyalty points. The delivery kind read from the call decides both the courier charge
 * and which fixture entries are offered. Nothing is kept between calls.
 */
#include "CheckAnswer.h"

#include "HolderFixtures.h"
#include "OrderHistoryFixture.h"
#include "ProfileService.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

constexpr int COURIER = 1;
constexpr int COURIER_DELIVERY = 150;
const QString FALLBACK_LANGUAGE = QStringLiteral("en_US");

// A line without "price" ends up without "dPrice" too, because inserting an undefined value
// removes the key.
QJsonObject charged(const QJsonValue& line)
{
    QJsonObject entry = line.toObject();
    entry.insert("dPrice", entry.value("price"));
    return entry;
}

// Each option at its own price, as a list or an object of entries as the line gave them.
QJsonValue chargedOptions(const QJsonValue& options)
{
    if (options.isObject()) {
        QJsonObject entries = options.toObject();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            it.value() = charged(it.value());
        return entries;
    }
    QJsonArray entries;
    for (const QJsonValue option : options.toArray())
        entries.append(charged(option));
    return entries;
}

// An absent or unknown language falls back to en_US. If that text is missing as well, the result
// is undefined and the caller's insert drops the field.
QJsonValue inLanguage(const QJsonValue& text, const QString& language)
{
    if (!text.isObject())
        return text;
    const QJsonObject texts = text.toObject();
    return texts.value(texts.contains(language) ? language : FALLBACK_LANGUAGE);
}

// The entries offered for the delivery kind, their text field in the language.
QJsonArray offered(const QJsonArray& entries, int kind, const QString& field, const QString& language)
{
    // An entry without "deliveries" suits any kind, while one with an empty list suits none. The
    // key only steers the choice, so it is removed from what the app gets.
    QJsonArray chosen;
    for (const QJsonValue value : entries) {
        QJsonObject entry = value.toObject();
        if (entry.contains("deliveries") && !entry.value("deliveries").toArray().contains(kind))
            continue;
        entry.remove("deliveries");
        entry.insert(field, inLanguage(entry.value(field), language));
        chosen.append(entry);
    }
    return chosen;
}

QJsonArray loyaltyOffer(const ApiCall& call, const QJsonObject& loyalty, double basket)
{
    if (loyalty.isEmpty() || !call.signedIn())
        return {};
    const double balance = ProfileService::profileOf(call).value("loyalties").toDouble();
    // Whole points only: a basket of 1000 with share 0.25 allows 250, but a balance of 120.5
    // lowers maxSum to 120. A limit of zero gives no offer at all.
    const int maxSum = int(std::min(balance, std::floor(basket * loyalty.value("share").toDouble())));
    if (maxSum <= 0)
        return {};
    return {QJsonObject{{"id", loyalty.value("id")}, {"payment", QJsonObject{{"maxSum", maxSum}}}}};
}

} // namespace

QJsonObject CheckAnswer::data(const ApiCall& call)
{
    const QJsonArray products = call.data.value("products").toArray();
    QJsonArray lines;
    for (const QJsonValue product : products) {
        QJsonObject line = charged(product);
        if (line.contains("modifiers"))
            line.insert("modifiers", chargedOptions(line.value("modifiers")));
        lines.append(line);
    }
    // Going through a variant accepts the id as a number or as text, so 1 and "1" both mean the
    // courier. A missing id becomes 0 and costs no delivery.
    const int kind = call.data.value("delivery").toObject().value("id").toVariant().toInt();
    const double basket = orderTotal(products);
    QJsonObject check{{"products", lines},
                      {"presents", call.data.value("presents")},
                      {"delivery", call.data.value("delivery")},
                      {"total", basket},
                      {"prices", QJsonObject{{"basket", basket},
                                             {"discount", 0},
                                             {"delivery", kind == COURIER ? COURIER_DELIVERY : 0}}},
                      {"paysystems", QJsonArray{QJsonObject{{"id", 1}, {"name", "Cash"}},
                                                QJsonObject{{"id", 8}, {"name", "Card to the courier"}}}}};

    const QJsonObject offer = holderFixtureOf(call).value("check").toObject();
    if (offer.isEmpty())
        return check;
    const QString language = call.data.value("lang").toString();
    // From here the fixture replaces the default payment ways completely: a "check" without
    // "paysystems" yields an empty list, not cash and card.
    check.insert("paysystems", offered(offer.value("paysystems").toArray(), kind, "name", language));
    check.insert("warnings", offered(offer.value("warnings").toArray(), kind, "description", language));
    for (const QString& key :
         {QStringLiteral("isPointEnabled"), QStringLiteral("isPointRequired"), QStringLiteral("points")}) {
        if (offer.contains(key))
            check.insert(key, offer.value(key));
    }
    check.insert("loyalties", loyaltyOffer(call, offer.value("loyalty").toObject(), basket));
    return check;
}

} // namespace demo
