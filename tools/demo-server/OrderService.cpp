/*
 * Answers order calls from one list in memory, mOrders, which holds the orders placed here and the
 * past orders of the holder's fixture. createCheck judges a cart and stores nothing; createOrder
 * appends an order, and the remaining handlers read or change stored ones, matching the owner as
 * well as the id. Fixture orders join the list through seedHistory, at a signed-in guest's first
 * history, details, hide or review call. Each order keeps a short history record and a details
 * record, which different calls return.
 */
#include "OrderService.h"

#include "CheckAnswer.h"
#include "HolderFixtures.h"

#include <QDateTime>

#include <algorithm>

namespace demo {

namespace {

const int STATUS_NEW = 1;
// A check refuses a line of more units ("orc_301", naming the products) and a courier address
// at this house ("orc_302").
const int MAX_AMOUNT = 9;
const QString REFUSED_HOUSE = QStringLiteral("302");
const int STATUS_CANCELLED = 5;

// Anchor::of parses exactly this format, so the two must change together or the stored times no
// longer compare.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss");
}

constexpr int PAGE_SIZE = 50;

// Where an order stands in the history: a timestamp, then the id (numbers by their value).
struct Anchor
{
    QDateTime time;
    QString id;

    static Anchor of(const QJsonValue& time, const QJsonValue& id)
    {
        QDateTime parsed = QDateTime::fromString(time.toString(), "yyyy-MM-dd HH:mm:ss");
        // fromString takes the text as local time, but nowText writes UTC. This keeps the digits
        // and changes only the zone.
        parsed.setTimeSpec(Qt::UTC);
        // 1001 and "1001" both become "1001"; a missing or null id becomes "0".
        return {parsed, id.isString() ? id.toString() : QString::number(id.toInteger())};
    }
    bool operator<(const Anchor& other) const
    {
        if (time != other.time)
            return time < other.time;
        // Without leading zeros the shorter id is the smaller number: "999" comes before "1001",
        // which plain text order would reverse. Ids of equal length then compare correctly as
        // text.
        if (id.size() != other.id.size())
            return id.size() < other.id.size();
        return id < other.id;
    }
};

} // namespace

void OrderService::install(HandlerBook& book)
{
    // The handlers capture this, so the service must stay in place for as long as the book may
    // call them.
    book.add("OrderController", "CreateCheck", [this](const ApiCall& call) { return createCheck(call); });
    book.add("OrderController", "CreateOrder", [this](const ApiCall& call) { return createOrder(call); });
    book.add("OrderController", "HideOrder", [this](const ApiCall& call) { return hideOrder(call); });
    book.add("ClientController", "GetOrders", [this](const ApiCall& call) { return getOrders(call); });
    book.add("OrderService", "GetOrdersById", [this](const ApiCall& call) { return getOrdersById(call); });
    book.add("OrderService", "DiscardOrder", [this](const ApiCall& call) { return discardOrder(call); });
    book.add("OrderService", "SendOrderReview",
             [this](const ApiCall& call) { return sendOrderReview(call); });
}

QString OrderService::ownerOf(const ApiCall& call)
{
    // Guests who are not signed in share the empty owner, so they find each other's orders but no
    // signed-in guest's.
    return call.signedIn() ? call.guest->phone : QString();
}

OrderService::Order* OrderService::find(const QString& id, const QString& owner)
{
    for (Order& order : mOrders) {
        if (order.item.value("id").toString() == id && order.owner == owner)
            return &order;
    }
    return nullptr;
}

QString OrderService::historyKey(const ApiCall& call)
{
    // Reads the guest's phone, so callers must check signedIn first.
    return QString::number(call.data.value("holder").toObject().value("id").toInteger()) + u'/' +
           call.guest->phone;
}

QJsonObject OrderService::seedHistory(const ApiCall& call)
{
    // Lets handlers call this without a check of their own: a guest who is not signed in adds
    // nothing and gets an empty history.
    if (!call.signedIn())
        return {};
    const QJsonObject history = holderFixtureOf(call, mBaseUrl() + "/files").value("history").toObject();
    // The key is kept even when the fixture lists no orders, so a later call adds nothing twice.
    if (const QString key = historyKey(call); !mSeeded.contains(key)) {
        mSeeded.insert(key);
        for (const FixtureOrder& past : historyFixture(history, call.guest->phone)) {
            Order order;
            // Fills only the FixtureOrder part; the owner is set next and hidden keeps its
            // default, false.
            static_cast<FixtureOrder&>(order) = past;
            order.owner = call.guest->phone;
            mOrders.append(order);
        }
    }
    return history;
}

// The pointers lead into mOrders, so they must not be kept past the next append to it.
QList<OrderService::Order*> OrderService::visibleOrdersOf(const QString& owner)
{
    QList<Order*> orders;
    for (Order& order : mOrders) {
        if (order.owner == owner && !order.hidden)
            orders.append(&order);
    }
    // The arguments are swapped to put the newest first. List order is not enough, as past orders
    // may be appended after one placed here.
    std::sort(orders.begin(), orders.end(), [](const Order* a, const Order* b) {
        return Anchor::of(b->item.value("created"), b->item.value("id")) <
               Anchor::of(a->item.value("created"), a->item.value("id"));
    });
    return orders;
}

Answer OrderService::createCheck(const ApiCall& call) const
{
    const QJsonArray products = call.data.value("products").toArray();
    if (products.isEmpty())
        return Answer::reply("orc_301",
                             QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_emptyCart"}}}}});
    QJsonArray tooMany;
    for (const QJsonValue& product : products) {
        // toVariant lets an amount come as number or text: 9 passes, 10 and "10" are refused. The
        // loop goes on, so the answer names every such product.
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
    return Answer::reply("orc_300", CheckAnswer::data(call));
}

Answer OrderService::createOrder(const ApiCall& call)
{
    const QJsonArray products = call.data.value("products").toArray();
    if (products.isEmpty())
        return Answer::reply("orc_401",
                             QJsonObject{{"errors", QJsonArray{QJsonObject{{"id", "_emptyCart"}}}}});
    // Taken once, so that "created" and "updated" are equal in a new order and both records agree.
    const QString now = nowText();
    // The id is stored as text because find and getOrdersById compare it as text. The price is
    // text here, while "paySum" in the details is a number.
    const QJsonObject item{{"id", QString::number(mNextId++)},
                           {"created", now},
                           {"updated", now},
                           {"status", STATUS_NEW},
                           {"deliveryId", call.data.value("delivery").toObject().value("id")},
                           {"price", QString::number(orderTotal(products))},
                           {"data", QJsonObject{{"products", products}}}};
    Order order;
    order.item = item;
    order.details = QJsonObject{
        {"id", item.value("id")},
        {"created", now},
        {"status", STATUS_NEW},
        {"reviewsCount", 0},
        {"products", products},
        {"details", QJsonObject{{"deliveryId", item.value("deliveryId")}, {"paySum", orderTotal(products)}}}};
    order.owner = ownerOf(call);
    mOrders.append(order);
    return Answer::reply("orc_400", QJsonObject{{"item", item}});
}

Answer OrderService::getOrders(const ApiCall& call)
{
    // Must come first, as the code below reads call.guest.
    if (!call.signedIn())
        return Answer::reply("clc_201");
    const QJsonObject history = seedHistory(call);
    // Direction 2: the orders created before the offset, newest first; the offset itself
    // counts while it names no order (a history that knows none asks from now on).
    const QJsonValue offsetItem = call.data.value("offsetItem");
    const Anchor offset = Anchor::of(call.data.value("offset"), offsetItem);
    const Anchor updateFrom = Anchor::of(call.data.value("updateFrom"), call.data.value("updateItem"));
    // A missing amount gives 50, 0 gives 1 and 200 gives 50.
    const int amount = std::clamp(call.data.value("amount").toInt(PAGE_SIZE), 1, PAGE_SIZE);
    QJsonArray items;
    QJsonArray update;
    for (const Order* order : visibleOrdersOf(call.guest->phone)) {
        const Anchor created = Anchor::of(order->item.value("created"), order->item.value("id"));
        const bool before = offsetItem.isNull() ? !(offset < created) : created < offset;
        // The amount limits only this list. The loop still visits the older orders, since any of
        // them may belong in "update".
        if (before && items.size() < amount)
            items.append(order->item);
        if (updateFrom < Anchor::of(order->item.value("updated"), order->item.value("id")))
            update.append(order->item);
    }
    // The changes are applied after both lists are built, so this page still shows the old
    // statuses. Their new "updated" time brings them into "update" on a later call whose
    // "updateFrom" is earlier. The key is stored first, so a change naming an unknown order is
    // skipped for good.
    if (const QString key = historyKey(call); !mChanged.contains(key)) {
        mChanged.insert(key);
        for (const QJsonValue change : history.value("changes").toArray()) {
            Order* order = find(change.toObject().value("id").toString(), call.guest->phone);
            if (!order)
                continue;
            const QJsonValue status = change.toObject().value("status");
            order->item.insert("status", status);
            order->item.insert("updated", nowText());
            order->details.insert("status", status);
        }
    }
    return Answer::reply("clc_200", QJsonObject{{"items", items}, {"update", update}});
}

Answer OrderService::getOrdersById(const ApiCall& call)
{
    seedHistory(call);
    QJsonArray items;
    bool found = false;
    const QJsonArray ids = call.data.value("orders").toArray();
    // The answer follows the list's order, not the order of the ids asked for, and an id asked for
    // twice gives one record. Hidden orders are still answered here.
    for (const Order& order : std::as_const(mOrders)) {
        if (order.owner != ownerOf(call) || !ids.contains(order.item.value("id")))
            continue;
        // Tells an order with an empty answer ("ors_800" without items) from no order at all
        // ("ors_801").
        found = true;
        if (!order.answersEmpty)
            items.append(order.details);
    }
    return found ? Answer::reply("ors_800", QJsonObject{{"items", items}}) : Answer::reply("ors_801");
}

Answer OrderService::discardOrder(const ApiCall& call)
{
    Order* order = find(call.data.value("order").toObject().value("id").toString(), ownerOf(call));
    if (!order)
        return Answer::reply("os_101");
    order->item.insert("status", STATUS_CANCELLED);
    // The new time lets a getOrders call with an earlier "updateFrom" report the cancelling in
    // "update".
    order->item.insert("updated", nowText());
    return Answer::reply("os_100");
}

Answer OrderService::hideOrder(const ApiCall& call)
{
    // Seeding first lets a past order be hidden before the guest has opened the history.
    seedHistory(call);
    Order* order = find(call.data.value("orderId").toString(), ownerOf(call));
    if (!order || order->refusesHide)
        return Answer::reply("orc_1001");
    // The order stays in the list, so hiding it again succeeds too; only visibleOrdersOf leaves it
    // out.
    order->hidden = true;
    return Answer::reply("orc_1000");
}

Answer OrderService::sendOrderReview(const ApiCall& call)
{
    seedHistory(call);
    const QJsonValue id = call.data.value("order");
    // The review of an order this server does not keep (the order of a push) is taken too.
    Order* order = find(id.isString() ? id.toString() : QString::number(id.toInteger()), ownerOf(call));
    if (order && order->refusesReview)
        return Answer::reply("os901");
    // The count lives in the details record, so getOrdersById shows it. An order without a count
    // starts from 0.
    if (order)
        order->details.insert("reviewsCount", order->details.value("reviewsCount").toInt() + 1);
    return Answer::reply("os900");
}

} // namespace demo
