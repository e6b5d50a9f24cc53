#pragma once

#include <QJsonValue>
#include <QString>
#include <QtNumeric>

namespace app {

// One order of the guest's history.
struct OrderModel
{
    OrderModel() = default;
    explicit OrderModel(const QJsonValue& source);

    // Overwrites every field from a history item (a non-object is ignored).
    void setFrom(const QJsonValue& source);

    bool operator==(const OrderModel&) const = default;

    qint32 accountId = 0;
    QString created;                // UTC timestamp text
    double createdNumber = qQNaN(); // milliseconds of created
    QJsonValue data;
    qint32 type = 1;
    qint32 deliveryId = 0; // the delivery kind
    QString deliveryName;
    QString id;
    QString externalNumber; // the order's number in the restaurant's own system
    qint32 state = 1;
    qint32 status = 1;
    qint32 readState = 1;
    QString updated;                // UTC timestamp text, the creation when never updated
    double updatedNumber = qQNaN(); // milliseconds of updated
    QString price;                  // the order sum
};

} // namespace app
