#pragma once

#include "ApiCall.h"
#include "OrderHistoryFixture.h"

#include <QJsonArray>
#include <QList>
#include <QSet>

#include <functional>

namespace demo {

// Checks, orders, the order history and reviews ("OrderController", "OrderService",
// "ClientController"). A guest's history is what they ordered here and, for a guest the
// holder's fixture lists, its past orders (OrderHistoryFixture); its "changes" happen after
// the guest's first history page.
class OrderService
{
public:
    explicit OrderService(std::function<QString()> baseUrl) : mBaseUrl(std::move(baseUrl)) {}

    void install(HandlerBook& book);

private:
    struct Order : FixtureOrder
    {
        QString owner; // the guest's phone, "" for a guest who is not signed in
        bool hidden = false;
    };

    Answer createCheck(const ApiCall& call) const;
    Answer createOrder(const ApiCall& call);
    Answer getOrders(const ApiCall& call);
    Answer getOrdersById(const ApiCall& call);
    Answer discardOrder(const ApiCall& call);
    Answer hideOrder(const ApiCall& call);
    Answer sendOrderReview(const ApiCall& call);

    // Adds the fixture's past orders of the calling guest once, and returns the fixture's
    // history part.
    QJsonObject seedHistory(const ApiCall& call);
    // The guest's orders not hidden, newest first.
    QList<Order*> visibleOrdersOf(const QString& owner);
    Order* find(const QString& id, const QString& owner);
    static QString ownerOf(const ApiCall& call);
    // "holder/phone" of a signed-in call.
    static QString historyKey(const ApiCall& call);

    std::function<QString()> mBaseUrl;
    QList<Order> mOrders;
    // The histories added, and those whose changes have happened, by historyKey.
    QSet<QString> mSeeded;
    QSet<QString> mChanged;
    int mNextId = 1001;
};

} // namespace demo
