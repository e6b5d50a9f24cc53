#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace demo {

// One past order a holder's fixture gives a guest.
struct FixtureOrder
{
    QJsonObject item;    // the history record ("GetOrders")
    QJsonObject details; // the details record ("GetOrdersById")
    bool refusesHide = false;
    bool refusesReview = false;
    bool answersEmpty = false; // its details answer holds no record
};

// What the order's lines cost together: each line's price with its options' ("modifiers", a
// list or an object of entries, each price times amount for one unit of the line), times the
// line's amount; numbers or texts.
double orderTotal(const QJsonArray& products);

// The past orders of a holder's "history" for the guest of that phone, none for a guest it
// does not list:
//   {"guests": [phone...], "count": N, "newest": "yyyy-MM-dd HH:mm:ss", "hoursApart": H,
//    "firstId": n, "products": [line...], "details": {id: {changes of the details record}},
//    "refused": {"hide": [id...], "review": [id...]}}
// Order n (from "firstId", the oldest) is created H hours after order n - 1, the newest at
// "newest"; never updated. Every third is a self-pickup order, every seventh cancelled. Its
// details list "products"; an order's "details" entry replaces the keys it names (those of
// "details" one by one), and "emptyAnswer": true makes its details answer hold no record.
QList<FixtureOrder> historyFixture(const QJsonObject& history, const QString& phone);

} // namespace demo
