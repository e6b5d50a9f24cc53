/*
 * Answers the points calls of a guest with a made-up history and fixed code results. The history
 * is computed from the index of each transaction, so its ids, kinds and values are the same on
 * each call; only the dates move with the clock. The holder's fixture sets how many there are, and
 * the balance comes from the profile, not from their sum.
 */
#include "LoyaltyService.h"

#include "HolderFixtures.h"
#include "ProfileService.h"

#include <QDateTime>

namespace demo {

namespace {

const QString SERVICE = QStringLiteral("LoyaltyController");
constexpr int POINTS_SPENT = 128;

struct Kind
{
    int type;
    const char* title;
    const char* description; // "%1" stands for an order number; null for none
};

// The app's icon kinds, then one without an icon.
const Kind KINDS[] = {{1, "Birthday points", "Happy birthday!"},
                      {2, "Card changed", "Your new card is on"},
                      {4, "First order", "Order no. %1"},
                      {8, "A friend joined", "Your friend's first order"},
                      {16, "Points for an order", "Order no. %1"},
                      {32, "Promo code", "SPRING"},
                      {64, "Welcome points", "Thank you for joining"},
                      {POINTS_SPENT, "Points spent", "Order no. %1"},
                      {256, "Shared with friends", "Thank you for sharing"},
                      {LoyaltyService::UNKNOWN_TYPE, "Points corrected", nullptr}};

} // namespace

void LoyaltyService::install(HandlerBook& book)
{
    book.add(SERVICE, "GetTransactions", &LoyaltyService::getTransactions);
    book.add(SERVICE, "CreateTransactionForPromocode", &LoyaltyService::createTransactionForPromocode);
}

QJsonArray LoyaltyService::history(int count)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const int kinds = int(std::size(KINDS));
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        // The kinds repeat after the table's ten entries, so transaction 10 is birthday points
        // again.
        const Kind& kind = KINDS[i % kinds];
        // The tenth transaction comes again, changed, as the twentieth.
        const int id = i == 19 ? 9 : i;
        // Index 19 reuses id "t10": the tenth has the value 153, its repeat 143. With a count of
        // 20, the first four lie 0, 7, 14 and 1 days back. The count can't be zero inside the
        // loop, so the remainder is defined.
        QJsonObject item{{"id", QStringLiteral("t%1").arg(id + 1)},
                         {"type", kind.type},
                         {"title", QString::fromUtf8(kind.title)},
                         // Days back in a scrambled order, an hour apart within a day.
                         {"created", now.addDays(-(i * 7 % count))
                                         .addSecs(-3600 * (i % 5))
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
        if (kind.description) {
            const QString description = QString::fromUtf8(kind.description);
            // Only texts with a place for the number go through arg: index 2 reads "Order no.
            // 5002", "SPRING" stays as it is.
            item.insert("description", description.contains("%1") ? description.arg(5000 + i) : description);
        }
        // The remainder is taken before the 10 is added, so values run from 10 to 199; index 6
        // gives 222 % 190 + 10 = 42.
        const int points = 10 + i * 37 % 190;
        // The value comes as a number or as a text.
        item.insert("value", i % 2 ? QJsonValue(QString::number(points)) : QJsonValue(points));
        // Spent points are taken; the others added, with or without an operation.
        if (kind.type == POINTS_SPENT)
            item.insert("operation", 0);
        else if (i % 2)
            item.insert("operation", 1);
        items.append(item);
    }
    return items;
}

Answer LoyaltyService::getTransactions(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("loc_200", QJsonObject{{"items", QJsonArray()}, {"balance", 0}});
    // A holder without "loyalty" or "history" counts as 0, which gives an empty list beside the
    // guest's real balance.
    const int count = holderFixtureOf(call).value("loyalty").toObject().value("history").toInt();
    return Answer::reply(
        "loc_200", QJsonObject{{"items", history(count)},
                               {"balance", ProfileService::profileOf(call).value("loyalties").toDouble()}});
}

Answer LoyaltyService::createTransactionForPromocode(const ApiCall& call)
{
    // "promocode" wins as soon as the key is present, even with an empty text; "qrcode" is read
    // only when that key is missing.
    const QString code = call.data.contains("promocode") ? call.data.value("promocode").toString()
                                                         : call.data.value("qrcode").toString();
    if (code == QLatin1String("OK"))
        return Answer::reply("loc_1000", QJsonObject());
    for (int refusal = 1; refusal <= 6; ++refusal) {
        // "E3" answers "loc_1003". The comparison is case-sensitive, so "e3" or "ok" falls through
        // to the last line.
        if (code == QStringLiteral("E%1").arg(refusal))
            return Answer::reply(QStringLiteral("loc_100%1").arg(refusal), QJsonObject());
    }
    return Answer::reply("loc_1001", QJsonObject());
}

} // namespace demo
