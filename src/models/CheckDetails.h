#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace app {

// The server's check (the data of "orc_300") as the check screen reads it. Absent lists are
// empty, absent amounts 0; a line's options come as a list or as an object of entries.
struct CheckDetails
{
    struct Line
    {
        QString id;
        double amount = 0;
        double price = 0;  // unit price before discount
        double dPrice = 0; // unit price charged
        QJsonArray modifiers;
    };

    CheckDetails() = default;
    explicit CheckDetails(const QJsonObject& check);

    QList<Line> products;
    QList<Line> presents;
    double basket = 0;
    double discount = 0;
    double delivery = 0;
    bool deliveryIsSetByManager = false;
    QJsonArray paysystems;
    QJsonArray warnings;
    bool isPointEnabled = false;
    bool isPointRequired = false;
    QStringList points;
    // The first points offer; usable only with a maximum above 0.
    qint32 loyaltyId = 0;
    qint32 loyaltyMaxSum = 0;
    bool hasLoyaltyOffer() const { return loyaltyMaxSum > 0; }
};

} // namespace app
