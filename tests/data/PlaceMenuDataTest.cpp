/*
 * Feeds menus to Place::setData and checks what it prepares from them: delivery kinds, news,
 * franchises, loyalty steps, and lookups of cities and streets. Translations are merged first, and
 * then a gate compares the data's jsonVersion with the chosen account's. Data that fails the gate
 * stays readable but unprepared, and what an earlier load prepared is forgotten. The stores are
 * static, so loads within one test build on each other.
 */
#include "data/MenuFixture.h"

#include <QJsonArray>

using app::Place;
using common::LocaleManager;

namespace {

class PlaceMenuData : public fixtures::MenuTest
{
protected:
    static QStringList newsIds()
    {
        QStringList ids;
        for (const QJsonValue item : Place::news())
            ids.append(item["id"].toString());
        return ids;
    }

    // An unknown id also ends up as an empty object, so a check that a key is absent doesn't prove
    // that the product exists.
    static QJsonObject element(const QString& id)
    {
        return Place::getItem(id, Place::PRODUCT_TYPE).toObject();
    }
};

TEST_F(PlaceMenuData, PreparesDataThatPassesTheFormatGate)
{
    loadMenu();

    EXPECT_EQ(Place::jsonVersion(), 2);
    EXPECT_EQ(Place::version(), 7);
    EXPECT_EQ(LocaleManager::getTranslate("city_moscow"), "Moscow");
    // The list is rebuilt from the cities and replaces the one in the data. City ids keep the type
    // they came in, hence the number 1 beside the text "2".
    const QJsonArray expectedDeliveries{
        QJsonObject{{"id", 1}, {"name", "del_courier"}, {"cities", QJsonArray{1, "2"}}},
        QJsonObject{{"id", 2}, {"name", "del_self"}, {"cities", QJsonArray{1}}},
        QJsonObject{{"id", 4}, {"cities", QJsonArray{"2"}}},
    };
    EXPECT_EQ(Place::deliveries(), expectedDeliveries);
    EXPECT_EQ(newsIds(), QStringList({"n3", "n4", "n5"}));
    EXPECT_TRUE(element("101")["hasModifiers"].toBool());
    EXPECT_FALSE(element("102").contains("hasModifiers"));
    EXPECT_TRUE(Place::getItem("777", Place::PRODUCT_TYPE).isUndefined());

    // The first franchise ends up with source and loses its src; the second has both and keeps
    // both.
    const QJsonArray franchises = Place::franchises();
    EXPECT_EQ(franchises[0]["source"], "https://franchise.ovenlark.example/old");
    EXPECT_FALSE(franchises[0].toObject().contains("src"));
    EXPECT_EQ(franchises[1]["source"], "https://franchise.ovenlark.example/source");
    EXPECT_EQ(franchises[1]["src"], "https://franchise.ovenlark.example/src");

    EXPECT_TRUE(Place::isEnabledLoyaltySteps());
    EXPECT_EQ(Place::loyaltySteps().size(), 3);
    EXPECT_EQ(Place::getCityByName("Tver").id, "4") << "the later city of the same name wins";
    EXPECT_EQ(Place::getStreetByName("Lenina", "1")->id, "13");
}

TEST_F(PlaceMenuData, DataOfAnotherFormatOnlyMergesItsTranslations)
{
    QJsonObject data = fixtures::menu();
    // The account expects format 2, so 3 fails the gate, and the checks below see the lists as
    // they came in the file.
    data["jsonVersion"] = 3;
    Place::setData(data);

    EXPECT_EQ(LocaleManager::getTranslate("st_lenina"), "Lenina");
    EXPECT_EQ(Place::jsonVersion(), 3);
    EXPECT_EQ(Place::deliveries(), QJsonArray({QJsonObject{{"id", 9}, {"name", "stale"}}}));
    EXPECT_EQ(newsIds().size(), 5);
    EXPECT_FALSE(element("101").contains("hasModifiers"));
    EXPECT_TRUE(Place::franchises()[0].toObject().contains("src"));
    EXPECT_FALSE(Place::isEnabledLoyaltySteps());
    EXPECT_TRUE(Place::getCityByName("Moscow").id.isEmpty());
    EXPECT_EQ(Place::points().size(), 5) << "gated data stays readable";
}

TEST_F(PlaceMenuData, WithoutAChosenAccountTheLoadStopsAtTheGate)
{
    // With no account the expected format reads as 0, which doesn't match the menu's 2.
    Place::setOwnerInfo(std::nullopt);
    loadMenu();

    EXPECT_EQ(Place::ownerInfo().jsonVersion, 0);
    EXPECT_EQ(Place::deliveries().at(0)["id"], 9);
    EXPECT_EQ(LocaleManager::getTranslate("city_tver"), "Tver");
}

TEST_F(PlaceMenuData, AGatedOrEmptyLoadForgetsWhatThePreviousAccountPrepared)
{
    QJsonObject gated = fixtures::menu();
    gated["jsonVersion"] = 5;
    for (const std::optional<QJsonObject>& next :
         {std::optional<QJsonObject>(), std::optional<QJsonObject>(gated)}) {
        // Loaded again on each pass, so that both the empty and the gated load have prepared data
        // to clear.
        loadMenu();
        app::User::setIsAuthed(true);
        app::LoyaltySteps::setCurrentLoyaltyStep(Place::loyaltySteps()[0].toObject());
        app::Cart::setPresent(app::CartObject(
            QJsonObject{{"id", "301"}, {"isPresent", true}, {"presentType", "steps"}, {"amount", 1}}));
        ASSERT_TRUE(Place::getStreetByName("Tverskaya", "1"));

        Place::setData(next);

        EXPECT_FALSE(Place::isEnabledLoyaltySteps());
        EXPECT_TRUE(Place::loyaltySteps().isEmpty());
        EXPECT_FALSE(app::LoyaltySteps::currentLoyaltyStep());
        EXPECT_TRUE(app::Cart::presentList().isEmpty());
        EXPECT_TRUE(Place::getCityByName("Moscow").id.isEmpty());
        EXPECT_FALSE(Place::getStreetByName("Tverskaya", "1"));
    }
}

TEST_F(PlaceMenuData, SettingNothingLeavesAnEmptyStore)
{
    loadMenu();
    Place::setData(std::nullopt);

    EXPECT_TRUE(Place::data().isEmpty());
    EXPECT_TRUE(Place::points().isEmpty());
    // With no data the format still reads as 2, the value used when the key is absent.
    EXPECT_EQ(Place::jsonVersion(), 2);
    EXPECT_FALSE(Place::isEnabledAuth());
    EXPECT_EQ(LocaleManager::getTranslate("city_moscow"), "Moscow") << "merged texts stay";
}

TEST_F(PlaceMenuData, EveryLoadEmptiesTheWorkTimeCache)
{
    loadMenu();
    // This first read fills the cache; without it the last check would pass even if a load kept
    // old entries. Times are seconds from midnight: 36000 is 10:00 and 79200 is 22:00.
    ASSERT_EQ(Place::getWorktimeFor("p1")[1], app::WorkDay({{36000, 79200}}));

    QJsonObject data = fixtures::menu();
    // Qt's JSON containers are values, so each level is copied out, changed and put back, from the
    // day up to the whole menu.
    QJsonArray points = data["points"].toArray();
    QJsonObject first = points[0].toObject();
    QJsonArray week = first["worktime"].toArray();
    week[1] = QJsonObject{{"isWorking", true}, {"from", "08:00"}, {"to", "12:00"}};
    first["worktime"] = week;
    points[0] = first;
    data["points"] = points;
    Place::setData(data);

    EXPECT_EQ(Place::getWorktimeFor("p1")[1], app::WorkDay({{28800, 43200}}));
}

TEST_F(PlaceMenuData, DeliveryKindsComeFromTheCities)
{
    struct Case
    {
        const char* name;
        QJsonArray cities;
        QJsonArray deliveries;
    };
    const QJsonArray courierOnly{QJsonObject{{"id", 1}, {"cities", QJsonArray()}}};
    // With no known kind in the cities, courier with an empty city list is the fallback. In the
    // last case 2 and "2" are the same kind: the city is noted once per entry, giving 5 twice, and
    // the name that only the second entry has is not taken over.
    const Case cases[] = {
        {"no cities", {}, courierOnly},
        {"only an unknown kind",
         {QJsonObject{{"id", 3}, {"deliveries", QJsonArray{QJsonObject{{"id", 8}}}}}},
         courierOnly},
        {"a city listing a kind twice",
         {QJsonObject{
             {"id", 5},
             {"deliveries", QJsonArray{QJsonObject{{"id", 2}}, QJsonObject{{"id", "2"}, {"name", "late"}}}}}},
         {QJsonObject{{"id", 2}, {"cities", QJsonArray{5, 5}}}}},
    };
    for (const Case& row : cases) {
        // This data has no jsonVersion, so it counts as format 2 and passes the gate.
        Place::setData(QJsonObject{{"cities", row.cities}});
        EXPECT_EQ(Place::deliveries(), row.deliveries) << row.name;
    }
}

} // namespace
