/*
 * Makes up the details of the push messages a call asks for, in the order asked. The two calls
 * read "notifications" differently: details expects objects with an id and a kind, loyaltyDetails
 * takes each entry itself as the id.
 */
#include "NotificationDetails.h"

#include "HolderFixtures.h"

#include <QJsonArray>

namespace demo {

void NotificationDetails::install(HandlerBook& book)
{
    book.add("NotificationController", "GetDetails", &NotificationDetails::details);
    book.add("NotificationController", "GetLoyaltyDetails", &NotificationDetails::loyaltyDetails);
}

Answer NotificationDetails::details(const ApiCall& call)
{
    QJsonArray items;
    for (const QJsonValue asked : call.data.value("notifications").toArray()) {
        // Going through a variant accepts an id sent as a number or as a text; the reply returns
        // the id just as it came.
        const QString id = asked["id"].toVariant().toString();
        const bool orderStatus = asked["documentType"].toVariant().toInt() == ORDER_STATUS;
        items.append(
            QJsonObject{{"id", asked["id"]},
                        {"documentType", asked["documentType"]},
                        {"title", orderStatus ? "Your order" : "Message " + id},
                        {"text", orderStatus ? "Your order is on its way." : "The text of message " + id}});
    }
    return Answer::reply("nfc_600", QJsonObject{{"items", items}});
}

Answer NotificationDetails::loyaltyDetails(const ApiCall& call)
{
    const QJsonArray bonuses = holderFixtureOf(call).value("loyalty").toObject().value("bonuses").toArray();
    const QJsonArray standard{QJsonObject{
        {"title", "Points added"}, {"text", "Thank you for your order"}, {"value", BONUS_POINTS}}};
    QJsonArray items;
    for (const QJsonValue asked : call.data.value("notifications").toArray()) {
        // A holder without bonuses falls back to the one standard message, so an asked entry
        // always yields at least one item.
        const QJsonArray given = bonuses.isEmpty() ? standard : bonuses;
        for (qsizetype i = 0; i < given.size(); ++i) {
            // Changes a copy; the id and kind set below replace any that the fixture gives. With
            // two bonuses, asking for 12 gives "12-1" and "12-2", while a single one keeps 12 as
            // it was sent.
            QJsonObject item = given[i].toObject();
            // One asked message stands for all of them; each has an id of its own.
            item.insert("id", given.size() == 1
                                  ? asked
                                  : QJsonValue(asked.toVariant().toString() + "-" + QString::number(i + 1)));
            item.insert("documentType", BONUS);
            items.append(item);
        }
    }
    return Answer::reply("nfc_700", QJsonObject{{"items", items}});
}

} // namespace demo
