/*
 * Checks the order in which presents are shown: highest price first, equal prices as they came,
 * entries without an id removed. The first test passes lists straight to PresentsOrder::sorted,
 * while the second stores a menu in Place and lets PresentsOrder::ofPlace fetch the presents
 * itself.
 */
#include "data/PresentsOrder.h"

#include "data/MenuFixture.h"

#include <QJsonArray>

namespace {

using app::PresentsOrder;
using app::ProductObject;

// The price is a raw JSON value, so a row can give it as a number, a text or null.
ProductObject present(const QString& id, const QJsonValue& points)
{
    return ProductObject(QJsonObject{{"id", id}, {"lPrice", points}});
}

QStringList idsOf(const QList<ProductObject>& presents)
{
    QStringList ids;
    for (const ProductObject& one : presents)
        ids.append(one.id);
    return ids;
}

TEST(PresentsOrderTest, HighestPriceFirstComparedAsNumbersEqualPricesInDataOrder)
{
    struct Row
    {
        const char* what;
        QList<ProductObject> presents;
        QStringList order;
    };
    // As texts "200" would come before "1000" in descending order; as numbers 1000 leads, then 200
    // and 30. The three presents at 150 keep the order a, c, d, so the sort has to be stable. A
    // null price counts as 0 and ends up behind 12.5, and an entry with an empty id is dropped
    // even at 900.
    const QList<Row> table{
        {"three prices", {present("a", 100), present("b", 300), present("c", 200)}, {"b", "c", "a"}},
        {"numbers, not texts",
         {present("a", "200"), present("b", "1000"), present("c", 30)},
         {"b", "a", "c"}},
        {"equal prices keep their order",
         {present("a", 150), present("b", 500), present("c", 150), present("d", 150)},
         {"b", "a", "c", "d"}},
        {"no price counts 0", {present("a", QJsonValue()), present("b", 12.5)}, {"b", "a"}},
        {"entries without id are left out",
         {present("a", 50), ProductObject(QJsonValue()), present("", 900), present("b", 120)},
         {"b", "a"}},
        {"none", {}, {}},
    };
    for (const Row& row : table)
        EXPECT_EQ(idsOf(PresentsOrder::sorted(row.presents)), row.order) << row.what;
}

class PresentsOrderOfPlace : public fixtures::MenuTest
{
};

TEST_F(PresentsOrderOfPlace, OrdersTheAccountsPresentsAndSkipsIdsTheMenuLacks)
{
    QJsonObject data = fixtures::menu();
    // Nested JSON objects come out as copies. Each changed level therefore has to be inserted back
    // into its parent, elements into menu and menu into data, before setData can see the change.
    QJsonObject menu = data["menu"].toObject();
    QJsonObject elements = menu["elements"].toObject();
    elements.insert("p1", QJsonObject{{"id", "p1"}, {"lPrice", 50}});
    elements.insert("p2", QJsonObject{{"id", "p2"}, {"lPrice", 300}});
    elements.insert("p3", QJsonObject{{"id", "p3"}, {"lPrice", 120}});
    menu.insert("elements", elements);
    // The id "gone" has no entry among the elements, so it must vanish from the result. The other
    // prices, 300, 120 and 50, give p2, p3, p1.
    menu.insert("presents", QJsonObject{{"elementsAsArray", QJsonArray{"p1", "gone", "p2", "p3"}}});
    data.insert("menu", menu);
    app::Place::setData(data);

    EXPECT_EQ(idsOf(PresentsOrder::ofPlace()), QStringList({"p2", "p3", "p1"}));
}

} // namespace
