#pragma once

#include "ApiCall.h"

#include <QJsonArray>
#include <QList>

namespace demo {

// Checks, orders and the order history ("OrderController", "OrderService", "ClientController").
class OrderService
{
public:
    void install(HandlerBook& book);

private:
    struct Order
    {
        QString owner; // the guest's phone, "" for a guest who is not signed in
        QJsonObject item;
        bool hidden = false;
    };

    Answer createCheck(const ApiCall& call) const;
    Answer createOrder(const ApiCall& call);
    Answer getOrders(const ApiCall& call) const;
    Answer getOrdersById(const ApiCall& call) const;
    Answer discardOrder(const ApiCall& call);
    Answer hideOrder(const ApiCall& call);

    Order* find(const QString& id);
    static QString ownerOf(const ApiCall& call);

    QList<Order> mOrders;
    int mNextId = 1001;
};

} // namespace demo
