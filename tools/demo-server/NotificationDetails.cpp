#include "NotificationDetails.h"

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
    QJsonArray items;
    for (const QJsonValue asked : call.data.value("notifications").toArray()) {
        items.append(QJsonObject{{"id", asked},
                                 {"documentType", BONUS},
                                 {"title", "Points added"},
                                 {"text", "Thank you for your order"},
                                 {"value", BONUS_POINTS}});
    }
    return Answer::reply("nfc_700", QJsonObject{{"items", items}});
}

} // namespace demo
