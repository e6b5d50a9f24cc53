/*
 * Checks the guest's state kept by User: saved addresses, orders, favourites, notifications,
 * loyalty transactions and values handed over between screens. The state is static and reached
 * through accessors, several of which return references that the tests write through. The menu is
 * loaded first because saved addresses are matched against Place's cities and streets. Passing no
 * value to a setter usually clears its list, while notifications are left as they were.
 */
#include "data/MenuFixture.h"

#include "common/utils/DateTime.h"
#include "values/Constants.h"

#include <QJsonArray>

#include <cmath>

using app::User;

namespace {

// The value is a nested object, but the address is stored as JSON text, so the two parts reach
// User in different forms.
QJsonObject savedAddress(const QString& id, const QJsonObject& value, const QJsonObject& address = {})
{
    return {{"id", id},
            {"created", "2026-03-01 10:00:00"},
            {"addressValue", value},
            {"address", QString::fromUtf8(QJsonDocument(address).toJson())}};
}

QJsonObject order(const QString& id, const char* created, const char* updated = nullptr)
{
    // The updated key is added only when a time is given, so an order without one really lacks the
    // key and does not hold an empty text.
    QJsonObject item{{"id", id}, {"created", created}, {"status", 2}};
    if (updated)
        item["updated"] = updated;
    return item;
}

class UserTest : public fixtures::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        loadMenu();
    }
};

TEST_F(UserTest, KeepsTheSavedAddressesTheAccountCanServe)
{
    // City 9 is unknown, so a1 is dropped. a2 names a street that city 1 does not list and goes
    // too. a3 is found by street id 12, which wins over its typed name. a4 matches by name alone.
    // a5 stays because city 3 has no streets to check against.
    User::setAddressHistory(QJsonArray{
        savedAddress("a1", {{"cityId", 9}, {"street", "Lenina"}, {"house", "1"}}),
        savedAddress("a2", {{"cityId", 1}, {"street", "Arbat"}, {"house", "2"}}),
        savedAddress("a3",
                     {{"cityId", 1}, {"streetId", 12}, {"street", "whatever"}, {"house", "3"}, {"flat", "7"}},
                     {{"cityId", 1}, {"city", "Moscow"}}),
        savedAddress("a4", {{"cityId", 1}, {"street", "Lenina"}, {"house", "4"}}),
        savedAddress("a5", {{"cityId", 3}, {"street", "Mira"}, {"house", "5"}}),
    });
    const QList<app::AddressModel>& addresses = User::addressHistory();
    QStringList ids;
    for (const app::AddressModel& address : addresses)
        ids.append(address.id);
    EXPECT_EQ(ids, QStringList({"a3", "a4", "a5"}));
    EXPECT_EQ(addresses[0].street.name, "st_tverskaya");
    EXPECT_EQ(addresses[0].flat, "7");
    EXPECT_EQ(addresses[1].street.id, "13") << "found by its translated name";
    EXPECT_EQ(addresses[2].street.name, "Mira") << "a city without a street list keeps a typed street";
    EXPECT_TRUE(addresses[2].street.id.isEmpty());

    // Of the saved addresses only a3 carries a filled address text, and the city's id and name
    // come from there; the number 1 becomes the text "1".
    const app::IdObject city = User::getHistoryAddressCity("a3");
    EXPECT_EQ(city.id, "1");
    EXPECT_EQ(city.name, "Moscow");
    EXPECT_TRUE(User::getHistoryAddressCity("a9").id.isEmpty());

    User::removeAddressById("a4");
    EXPECT_EQ(User::addressHistory().size(), 2);
    User::setAddressHistory(std::nullopt);
    EXPECT_TRUE(User::addressHistory().isEmpty());
    // Clearing the history also clears the cities remembered for its addresses.
    EXPECT_TRUE(User::getHistoryAddressCity("a3").id.isEmpty());
}

TEST_F(UserTest, MergesOrderAnswersAndPicksTheFirstAndLastOrders)
{
    const QString now = common::DateTime::getUtcTimestampFromDate(fixtures::wednesdayNoon());
    // With no orders the pick is a stand-by record without an id, timed at the fixture's clock, so
    // a caller always has a time to ask from.
    EXPECT_EQ(User::firstCreatedOrder().created, now) << "before any answer the history pages back from now";
    EXPECT_TRUE(User::firstCreatedOrder().id.isNull());
    EXPECT_EQ(User::lastUpdatedOrder().updated, now);

    User::setOrdersHistory(
        QJsonArray{order("o10", "2026-03-01 10:00:00"), order("o12", "2026-03-01 12:00:00")});
    // The same id updates the stored order instead of adding a second one, so the size stays 2.
    // With its new time of 13:00, o10 is the last updated order as well as the first created.
    User::setOrdersHistory(QJsonArray{order("o10", "2026-03-01 10:00:00", "2026-03-01 13:00:00")});
    EXPECT_EQ(User::ordersHistory().size(), 2);
    EXPECT_EQ(User::firstCreatedOrder().id, "o10");
    EXPECT_EQ(User::lastUpdatedOrder().id, "o10");
    EXPECT_EQ(User::lastUpdatedOrder().updated, "2026-03-01 13:00:00");

    User::setOrdersHistory(QJsonArray{QJsonObject{{"id", "o0"}}});
    EXPECT_EQ(User::firstCreatedOrder().id, "o10") << "an order without a time takes no part in the picks";

    User::removeOrderById("o10");
    // Three orders were stored: o10, o12 and o0. Removing one leaves two, but the pick made
    // earlier still names the removed order until new history arrives.
    EXPECT_EQ(User::ordersHistory().size(), 2);
    EXPECT_EQ(User::firstCreatedOrder().id, "o10") << "removal does not pick again";

    User::setOrdersHistory(std::nullopt);
    EXPECT_TRUE(User::ordersHistory().isEmpty());
    EXPECT_EQ(User::firstCreatedOrder().created, now);
}

TEST_F(UserTest, LeavesOutListItemsThatAreNotObjectsWithAnId)
{
    const QJsonObject servable{{"cityId", 1}, {"street", "Lenina"}, {"house", "4"}};
    // The last item is a servable address that lacks just its id, which shows that the id alone
    // decides whether an item is kept.
    QJsonArray items{QJsonValue(),
                     3,
                     "a1",
                     QJsonArray(),
                     QJsonObject(),
                     QJsonObject{{"id", ""}},
                     QJsonObject{{"addressValue", servable}, {"created", "2026-03-01 10:00:00"}}};
    // The copy is taken before the first valid item is appended. Later changes to items do not
    // reach it, so each list starts from the same unusable entries.
    const QJsonArray junk = items;

    items.append(savedAddress("a1", servable));
    User::setAddressHistory(items);
    // Has to stop the test on failure, because the next line calls first(), which needs a list
    // that is not empty.
    ASSERT_EQ(User::addressHistory().size(), 1);
    EXPECT_EQ(User::addressHistory().first().id, "a1");

    items = junk;
    items.append(order("o1", "2026-03-01 10:00:00"));
    User::setOrdersHistory(items);
    ASSERT_EQ(User::ordersHistory().size(), 1);
    EXPECT_EQ(User::ordersHistory().first().id, "o1");

    items = junk;
    items.append(QJsonObject{{"id", "t1"}, {"value", 10}});
    User::setLoyaltyHistory(items);
    // The outer parentheses are needed: braces do not protect commas from the preprocessor, which
    // would split the initialiser into several macro arguments.
    EXPECT_EQ(User::loyaltyHistory(), (QJsonArray{QJsonObject{{"id", "t1"}, {"value", 10}}}));
}

TEST_F(UserTest, PhonesLoseTheCountryPrefixOnRead)
{
    User::client().phone = "+79001234567";
    EXPECT_EQ(User::client().phone, "9001234567");
    // The text "+7" is removed wherever it stands, not just at the front, and the brackets around
    // it remain. A number starting with 8 is left alone.
    User::orderPersonal().phone = "8 (+7) 900";
    EXPECT_EQ(User::orderPersonal().phone, "8 () 900");
    User::orderPersonal().phone = "89001234567";
    EXPECT_EQ(User::orderPersonal().phone, "89001234567");
}

TEST_F(UserTest, RecordsAreNeverMissing)
{
    app::IdObject& city = User::city();
    // Both calls must return the same object, so a reference held by a caller refers to the stored
    // city.
    EXPECT_EQ(&city, &User::city());
    User::setCity(app::IdObject(QJsonObject{{"id", "1"}}));
    User::setCity();
    EXPECT_TRUE(User::city().id.isEmpty());
    EXPECT_EQ(User::delivery()["id"], 1);
    User::setDelivery({{"id", 2}, {"name", "del_self"}});
    EXPECT_EQ(User::delivery()["id"], 2);
    // An empty object counts as no choice, and reading it back gives the default delivery with id
    // 1.
    User::setDelivery({});
    EXPECT_EQ(User::delivery(), QJsonObject({{"id", 1}}));
    // These coordinates mean that the position is unknown; Place::distanceToPoint answers -1 for a
    // latitude of 90 or a longitude of 180.
    EXPECT_EQ(User::location(), QJsonObject({{"latitude", 90}, {"longitude", 180}}));
    EXPECT_EQ(User::paysystem(), app::PayTypes::MONEY);
    // NaN is not equal even to itself, so an unset amount can be recognised only with isnan.
    EXPECT_TRUE(std::isnan(User::platius()));
    EXPECT_TRUE(User::payCard().isEmpty());
}

TEST_F(UserTest, KeepsFavouritesAsAListAndASet)
{
    User::addFavorite("101");
    User::addFavorite("101");
    User::addFavorite("201");
    // The list holds 101 twice, and one call removes one entry. The set may drop the id only when
    // the last entry is gone, or isFavorite would disagree with the list.
    User::removeFavorite("101");
    EXPECT_EQ(User::favoriteProducts(), QStringList({"101", "201"}));
    EXPECT_TRUE(User::isFavorite("101")) << "still listed once";
    User::removeFavorite("101");
    EXPECT_EQ(User::favoriteProducts(), QStringList({"201"}));
    EXPECT_FALSE(User::isFavorite("101"));
    EXPECT_TRUE(User::isFavorite("201"));
    // Replaces the list and the set together: 201 is no longer a favourite afterwards.
    User::setFavoriteProducts({"5", "6"});
    EXPECT_TRUE(User::isFavorite("5"));
    EXPECT_FALSE(User::isFavorite("201"));
    User::setFavoriteProducts();
    EXPECT_TRUE(User::favoriteProducts().isEmpty());
}

TEST_F(UserTest, QueuesNotificationsAndReplacesLoyaltyTransactions)
{
    User::addNotifications(QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}});
    // Passing no value leaves the queue alone. Two entries are still waiting, and taking the first
    // leaves one.
    User::addNotifications(std::nullopt);
    EXPECT_EQ(User::takeFirstNotification()->value("id"), 1);
    EXPECT_EQ(User::notifications().size(), 1);

    User::setLoyaltyHistory(QJsonArray{QJsonObject{{"id", "t1"}, {"value", 10}},
                                       QJsonObject{{"id", "t1"}, {"value", 20}},
                                       QJsonObject{{"id", "t2"}, {"value", 5}}});
    // Collecting the transactions in a map makes the check independent of their order in the
    // history.
    QMap<QString, int> values;
    for (const QJsonValue transaction : User::loyaltyHistory())
        values.insert(transaction["id"].toString(), transaction["value"].toInt());
    EXPECT_EQ(values, (QMap<QString, int>{{"t1", 20}, {"t2", 5}})) << "a later transaction of an id wins";
    User::setLoyaltyHistory(std::nullopt);
    EXPECT_TRUE(User::loyaltyHistory().isEmpty());
}

TEST_F(UserTest, HandsValuesOverThroughTheSettingsMap)
{
    EXPECT_FALSE(User::getSettingByKey("ORDER_AFTER_LOGIN").isValid());
    User::setSettingByKey("ORDER_AFTER_LOGIN", true);
    EXPECT_TRUE(User::getSettingByKey("ORDER_AFTER_LOGIN").toBool());
    User::removeSettingByKey("ORDER_AFTER_LOGIN");
    EXPECT_FALSE(User::getSettingByKey("ORDER_AFTER_LOGIN").isValid());

    User::setOrderForRepeat(order("o7", "2026-03-01 10:00:00"));
    EXPECT_EQ(User::orderForRepeat()->value("id"), "o7");
    // The order to repeat lives in the same settings map under its own key, so the generic
    // functions can see it too.
    EXPECT_TRUE(User::getSettingByKey(app::Constants::ORDER_FOR_REPEAT).isValid());
    User::setOrderForRepeat(std::nullopt);
    EXPECT_FALSE(User::orderForRepeat());

    auto* popup = new QObject();
    User::setCurrentNotification(popup);
    EXPECT_EQ(User::currentNotification(), popup);
    // User does not own the pop-up, so the test deletes it. The stored pointer has to notice the
    // destruction and read as null instead of dangling.
    delete popup;
    EXPECT_EQ(User::currentNotification(), nullptr) << "a closed pop-up is gone";
}

TEST_F(UserTest, NamesTheOrderAddressAndCachesItsPosition)
{
    // The dereference relies on the fixture: city 1 exists and has a street map, so both look-ups
    // give a value.
    User::setCity(*app::Place::getCityById("1"));
    User::orderAddress().street = *app::Place::getStreetByName("Tverskaya", "1");
    User::orderAddress().house = "7";
    EXPECT_EQ(User::orderAddressName(), "Moscow, Tverskaya, 7");
    // Only the name changes and the street keeps its id, so the address line is built from the
    // name field and not looked up again by id.
    User::orderAddress().street.name = "Arbat";
    EXPECT_EQ(User::orderAddressName(), "Moscow, Arbat, 7") << "a typed street keeps its own name";

    EXPECT_TRUE(User::getGeoPositionByAddress(User::orderAddressName()).isUndefined());
    // Positions are stored under the full address text. The literal in the next line finds the
    // entry only because it equals the composed name character for character.
    User::setGeoPositionByAddress(User::orderAddressName(), "custom");
    EXPECT_EQ(User::getGeoPositionByAddress("Moscow, Arbat, 7"), "custom");
}

} // namespace
