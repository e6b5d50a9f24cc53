#include "OrderService.h"

#include <QDateTime>

namespace demo {

namespace {

const int STATUS_NEW = 1;
// A check refuses a line of more units ("orc_301", naming the products) and a courier address
// at this house ("orc_302").
const int MAX_AMOUNT = 9;
const QString REFUSED_HOUSE = QStringLiteral("302");
const int STATUS_CANCELLED = 5;

constexpr int COURIER = 1;
constexpr int COURIER_DELIVERY = 150;

double totalOf(const QJsonArray& products)
{
    double total = 0;
    for (const QJsonValue& product : products) {
        const QJsonObject line = product.toObject();
        total += line.value("price").toVariant().toDouble() * line.value("amount").toVariant().toDouble();
    }
    return total;
}

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

void OrderService::install(HandlerBook& book)
{
    book.add("OrderController", "CreateCheck", [this](const ApiCall& call) { return createCheck(call); });
    book.add("OrderController", "CreateOrder", [this](const ApiCall& call) { return createOrder(call); });
    book.add("OrderController", "HideOrder", [this](const ApiCall& call) { return hideOrder(call); });
    book.add("ClientController", "GetOrders", [this](const ApiCall& call) { return getOrders(call); });
    book.add("OrderService", "GetOrdersById", [this](const ApiCall& call) { return getOrdersById(call); });
    book.add("OrderService", "DiscardOrder", [this](const ApiCall& call) { return discardOrder(call); });
}

QString OrderService::ownerOf(const ApiCall& call)
{
    return call.signedIn() ? call.guest->phone : QString();
}

OrderService::Order* OrderService::find(const QString& id)
{
    for (Order& order : mOrders) {
        if (order.item.value("id").toString() == id)
            return &order;
    }
    return nullptr;
}

Answer OrderService::createCheck(const ApiCall& call) const
{
    const QJsonArray products = call.data.value("products").toArray();
    if (products.isEmpty())
        return Answer::reply("orc_301",
                             QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_emptyCart"}}}}});
    QJsonArray tooMany;
    for (const QJsonValue& product : products) {
        if (product.toObject().value("amount").toVariant().toInt() > MAX_AMOUNT)
            tooMany.append(product.toObject().value("id"));
    }
    if (!tooMany.isEmpty())
        return Answer::reply(
            "orc_301",
            QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_amountLimit"},
                                                          {"description", "Not that many at once:"},
                                                          {"items", tooMany}}}}});
    const QJsonObject address = call.data.value("deliveryDetails").toObject().value("address").toObject();
    if (address.value("house").toString() == REFUSED_HOUSE)
        return Answer::reply("orc_302");
    // Every line at its own price, a courier delivery of 150, cash or card to the courier.
    QJsonArray charged;
    for (const QJsonValue product : products) {
        QJsonObject line = product.toObject();
        line.insert("dPrice", line.value("price"));
        charged.append(line);
    }
    const bool courier = call.data.value("delivery").toObject().value("id").toInt() == COURIER;
    return Answer::reply(
        "orc_300",
        QJsonObject{{"products", charged},
                    {"presents", call.data.value("presents")},
                    {"delivery", call.data.value("delivery")},
                    {"total", totalOf(products)},
                    {"prices", QJsonObject{{"basket", totalOf(products)},
                                           {"discount", 0},
                                           {"delivery", courier ? COURIER_DELIVERY : 0}}},
                    {"paysystems", QJsonArray{QJsonObject{{"id", 1}, {"name", "Cash"}},
                                              QJsonObject{{"id", 8}, {"name", "Card to the courier"}}}}});
}

Answer OrderService::createOrder(const ApiCall& call)
{
    const QJsonArray products = call.data.value("products").toArray();
    if (products.isEmpty())
        return Answer::reply("orc_401",
                             QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_emptyCart"}}}}});
    const QString now = nowText();
    const QJsonObject item{{"id", QString::number(mNextId++)},
                           {"created", now},
                           {"updated", now},
                           {"status", STATUS_NEW},
                           {"deliveryId", call.data.value("delivery").toObject().value("id")},
                           {"price", QString::number(totalOf(products))},
                           {"data", QJsonObject{{"products", products}}}};
    mOrders.append({ownerOf(call), item});
    return Answer::reply("orc_400", QJsonObject{{"item", item}});
}

Answer OrderService::getOrders(const ApiCall& call) const
{
    if (!call.signedIn())
        return Answer::reply("clc_201");
    QJsonArray items;
    for (const Order& order : mOrders) {
        if (order.owner == call.guest->phone && !order.hidden)
            items.append(order.item);
    }
    return Answer::reply("clc_200", QJsonObject{{"items", items}, {"update", QJsonArray{}}});
}

Answer OrderService::getOrdersById(const ApiCall& call) const
{
    QJsonArray items;
    const QJsonArray ids = call.data.value("orders").toArray();
    for (const Order& order : mOrders) {
        if (order.owner == ownerOf(call) && ids.contains(order.item.value("id")))
            items.append(order.item);
    }
    return items.isEmpty() ? Answer::reply("ors_801")
                           : Answer::reply("ors_800", QJsonObject{{"items", items}});
}

Answer OrderService::discardOrder(const ApiCall& call)
{
    Order* order = find(call.data.value("order").toObject().value("id").toString());
    if (!order || order->owner != ownerOf(call))
        return Answer::reply("os_101");
    order->item.insert("status", STATUS_CANCELLED);
    order->item.insert("updated", nowText());
    return Answer::reply("os_100");
}

Answer OrderService::hideOrder(const ApiCall& call)
{
    Order* order = find(call.data.value("orderId").toString());
    if (!order || order->owner != ownerOf(call))
        return Answer::reply("orc_1001");
    order->hidden = true;
    return Answer::reply("orc_1000");
}

} // namespace demo
