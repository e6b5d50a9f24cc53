/*
 * Fills the static User and Place state with stored choices and freshly loaded menu data, runs
 * validateRestoredData() and reads back what is left of the choices. The fixture loads the data
 * before each test and clears both holders afterwards, because nothing is passed to the validator
 * directly. Choices therefore have to be set after the data and before the call. The checks cover
 * the city, the street, the address parts governed by settings, and the chosen point.
 */
#include "app/startup/RestoredChoices.h"

#include "data/Place.h"
#include "data/User.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::AddressModel;
using app::IdObject;
using app::InCityObject;
using app::Place;
using app::User;

// City 1 lists its streets, city 2 lists none; point p1 exists.
QJsonObject menuData(const QJsonObject& settings)
{
    // Street 21 names city 3, which is not among the cities, so it can match neither city 1 nor
    // city 2.
    return {{"cities", QJsonArray{QJsonObject{{"id", 1}, {"name", "city_one"}},
                                  QJsonObject{{"id", 2}, {"name", "city_two"}}}},
            {"streets", QJsonArray{QJsonObject{{"id", 11}, {"name", "st_one"}, {"cityId", 1}},
                                   QJsonObject{{"id", 21}, {"name", "st_other"}, {"cityId", 3}}}},
            {"points", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "point_one"}}}},
            {"settings", settings}};
}

const QJsonObject ALL_PARTS_ON{{"MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", "Y"},
                               {"MODE_OVENLARK_CLUB_ENABLE_ENTRANCE", "Y"},
                               {"MODE_OVENLARK_CLUB_ENABLE_FLOOR", "Y"},
                               {"MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT", "Y"}};

IdObject city(const QString& id)
{
    IdObject city;
    city.id = id;
    city.name = "stored name";
    return city;
}

// The stored cityId is "1" whatever street is asked for. Street 21 thus claims city 1 while the
// data puts it in city 3, and the row that expects it emptied shows that the data decides.
AddressModel address(const QString& streetId, const QString& streetName)
{
    AddressModel address;
    address.id = "a1";
    address.street.id = streetId;
    address.street.name = streetName;
    address.street.cityId = "1";
    address.house = "7";
    address.intercom = "77";
    address.entrance = "2";
    address.floor = "3";
    address.flat = "14";
    return address;
}

class RestoredChoicesTest : public testing::Test
{
protected:
    void SetUp() override { load(ALL_PARTS_ON); }
    // User and Place keep their state between tests, so a city or point left here would leak into
    // the next one.
    void TearDown() override
    {
        User::reset();
        Place::reset();
    }

    // A test may call this again to replace the settings that SetUp() loaded.
    static void load(const QJsonObject& settings)
    {
        Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        Place::setData(menuData(settings));
    }
};

TEST_F(RestoredChoicesTest, MatchesCityAndStreetAgainstTheNewData)
{
    struct Row
    {
        const char* name;
        QString cityId;
        AddressModel stored;
        QString cityAfter;
        InCityObject streetAfter;
        QString houseAfter;
    };
    // The expected street carries the name from the data, so the stored name "old" must be
    // replaced and not merely accepted because its id matches.
    InCityObject listed;
    listed.id = "11";
    listed.name = "st_one";
    listed.cityId = "1";
    InCityObject typed;
    typed.name = "Typed street";
    const QList<Row> rows{
        {"a city the data lacks empties the whole address", "9", address("11", "st_one"), "", InCityObject(),
         QString()},
        {"a listed street is taken from the data", "1", address("11", "old"), "1", listed, "7"},
        {"a street of another city is emptied", "1", address("21", "st_other"), "1", InCityObject(), "7"},
        {"a typed name is dropped where streets are listed", "1", address("", "Typed street"), "1",
         InCityObject(), "7"},
        {"a typed name stays where none are listed", "2", address("", "Typed street"), "2", typed, "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        User::setCity(city(row.cityId));
        User::setOrderAddress(row.stored);

        app::RestoredChoices::validateRestoredData();

        EXPECT_EQ(User::city().id, row.cityAfter);
        const AddressModel& after = User::orderAddress();
        EXPECT_EQ(after.street.toJson(), row.streetAfter.toJson());
        EXPECT_EQ(after.house, row.houseAfter);
        // No switch governs the intercom, so it is lost only when the whole address goes, which
        // here is when the city is emptied.
        EXPECT_EQ(after.intercom.isEmpty(), row.cityAfter.isEmpty());
    }
}

TEST_F(RestoredChoicesTest, TakesTheCityNameFromTheData)
{
    User::setCity(city("1"));
    app::RestoredChoices::validateRestoredData();
    EXPECT_EQ(User::city().name, "city_one");
}

TEST_F(RestoredChoicesTest, EmptiesAddressPartsTheAccountSwitchesOffButNotTheIntercom)
{
    // Switches that are absent count as off: only the floor is named, so house, entrance and flat
    // are emptied while floor "3" stays.
    load({{"MODE_OVENLARK_CLUB_ENABLE_FLOOR", "Y"}});
    User::setCity(city("1"));
    User::setOrderAddress(address("11", "st_one"));

    app::RestoredChoices::validateRestoredData();

    const AddressModel& after = User::orderAddress();
    EXPECT_TRUE(after.house.isEmpty());
    EXPECT_TRUE(after.entrance.isEmpty());
    EXPECT_TRUE(after.flat.isEmpty());
    EXPECT_EQ(after.floor, "3");
    EXPECT_EQ(after.intercom, "77");
    EXPECT_EQ(after.street.id, "11");
}

TEST_F(RestoredChoicesTest, KeepsAKnownPointAndDropsAVanishedOne)
{
    User::setOrderPoint({{"id", "p1"}, {"name", "stale"}});
    app::RestoredChoices::validateRestoredData();
    EXPECT_EQ(User::orderPoint().value("name"), "point_one");

    // Here p9 is not in the data, so the whole point becomes an empty object instead of keeping
    // its stored name.
    User::setOrderPoint({{"id", "p9"}, {"name", "gone"}});
    app::RestoredChoices::validateRestoredData();
    EXPECT_EQ(User::orderPoint(), QJsonObject());
}

} // namespace
