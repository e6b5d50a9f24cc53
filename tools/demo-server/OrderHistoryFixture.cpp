/*
 * Builds a guest's past orders from a short description: a count, a first id, a time step and
 * shared products, with changes for single ids. Each order gets a list entry and a details object.
 * Changes are merged into the details before the total is worked out, so changed products show in
 * the prices of both.
 */
#include "OrderHistoryFixture.h"

#include <QDateTime>
#include <QJsonArray>

namespace demo {

namespace {

const QString TIME_FORMAT = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr int COURIER = 1;
constexpr int SELF_PICKUP = 2;
constexpr int STATUS_NEW = 1;
constexpr int STATUS_CANCELLED = 5;
constexpr int SECONDS_PER_HOUR = 3600;

// The entries of a line's options, given as a list or as an object of entries.
QJsonArray entriesOf(const QJsonValue& options)
{
    // A value that is neither a list nor an object gives no entries, and the keys of an object are
    // dropped.
    if (!options.isObject())
        return options.toArray();
    QJsonArray entries;
    for (const QJsonValue entry : options.toObject())
        entries.append(entry);
    return entries;
}

} // namespace

double orderTotal(const QJsonArray& products)
{
    // Takes prices and amounts as numbers or as texts; a missing one counts as 0.
    const auto number = [](const QJsonValue& value) { return value.toVariant().toDouble(); };
    double total = 0;
    for (const QJsonValue& product : products) {
        const QJsonObject line = product.toObject();
        // Options are priced per unit: a price of 100 with two options at 20 each, ordered three
        // times, makes (100 + 40) * 3 = 420.
        double unit = number(line.value("price"));
        for (const QJsonValue& option : entriesOf(line.value("modifiers")))
            unit += number(option["price"]) * number(option["amount"]);
        total += unit * number(line.value("amount"));
    }
    return total;
}

QList<FixtureOrder> historyFixture(const QJsonObject& history, const QString& phone)
{
    // Matches the phone as the exact text listed; any other guest has no history.
    if (!history.value("guests").toArray().contains(phone))
        return {};
    const int count = history.value("count").toInt();
    const int firstId = history.value("firstId").toInt(1);
    const int hoursApart = history.value("hoursApart").toInt(1);
    QDateTime newest = QDateTime::fromString(history.value("newest").toString(), TIME_FORMAT);
    // Keeps the clock time as written and only marks it as UTC, so the steps in hours meet no
    // daylight-saving change.
    newest.setTimeSpec(Qt::UTC);
    const QJsonObject changes = history.value("details").toObject();
    const QJsonObject refused = history.value("refused").toObject();
    QList<FixtureOrder> orders;
    for (int n = 0; n < count; ++n) {
        const QString id = QString::number(firstId + n);
        // The last order is the newest: three orders 2 hours apart lie 4, 2 and 0 hours back. The
        // qint64 keeps the product from overflowing an int.
        const QString created =
            newest.addSecs(qint64(n - count + 1) * hoursApart * SECONDS_PER_HOUR).toString(TIME_FORMAT);
        // Orders 1, 4, 7 and so on, counted from 0, are picked up.
        const int delivery = n % 3 == 1 ? SELF_PICKUP : COURIER;
        const QString deliveryName = delivery == SELF_PICKUP ? "Self-pickup" : "Courier";
        // Every seventh order is cancelled, beginning with n = 6.
        const int status = n % 7 == 6 ? STATUS_CANCELLED : STATUS_NEW;
        QJsonObject details{{"id", id},
                            {"created", created},
                            {"status", status},
                            {"reviewsCount", 0},
                            {"products", history.value("products")}};
        // An id without changes gives an empty object, so the loops over it do nothing. "details"
        // is held back to be merged below, and "emptyAnswer" becomes a flag of the order.
        const QJsonObject change = changes.value(id).toObject();
        for (auto it = change.begin(); it != change.end(); ++it)
            if (it.key() != "details" && it.key() != "emptyAnswer")
                details.insert(it.key(), it.value());
        const double sum = orderTotal(details.value("products").toArray());
        QJsonObject receiving{{"deliveryId", delivery}, {"deliveryName", deliveryName}, {"paySum", sum}};
        // Merged last, so it can replace the delivery and even "paySum"; the list entry still
        // shows the computed sum.
        const QJsonObject extra = change.value("details").toObject();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            receiving.insert(it.key(), it.value());
        details.insert("details", receiving);
        // Uses the computed time, status and delivery, so a change of these shows in the details
        // only.
        const QJsonObject item{{"id", id},
                               {"created", created},
                               {"updated", created},
                               {"status", status},
                               {"deliveryId", delivery},
                               {"deliveryName", deliveryName},
                               {"price", QString::number(sum)}};
        // The ids are compared as texts, so "hide" and "review" must list "12", not 12.
        orders.append({item, details, refused.value("hide").toArray().contains(id),
                       refused.value("review").toArray().contains(id), change.value("emptyAnswer").toBool()});
    }
    return orders;
}

} // namespace demo
