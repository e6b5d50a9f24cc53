/*
 * Checks a street that belongs to a city, above all when its city id is null and when it is empty.
 */
#include "models/InCityObject.h"

#include <gtest/gtest.h>

using app::InCityObject;

TEST(InCityObject, ReadsTheStreetOfACity)
{
    const InCityObject street(QJsonObject{{"id", 9}, {"name", "MAIN_ST"}, {"cityId", 5}});
    EXPECT_EQ(street.id, "9");
    EXPECT_EQ(street.name, "MAIN_ST");
    EXPECT_EQ(street.cityId, "5");
    EXPECT_EQ(street.toJson(), QJsonObject({{"id", "9"}, {"name", "MAIN_ST"}, {"cityId", "5"}}));
}

TEST(InCityObject, TextSourceAndNoSourceLeaveTheCityAbsent)
{
    // Without an object the id and name are empty, but the city id is null and is saved as null.
    for (const InCityObject& street : {InCityObject(), InCityObject("MAIN_ST")}) {
        EXPECT_TRUE(street.id.isEmpty());
        EXPECT_FALSE(street.id.isNull());
        EXPECT_FALSE(street.name.isNull());
        EXPECT_TRUE(street.cityId.isNull());
        EXPECT_TRUE(street.toJson().value("cityId").isNull());
    }
    // An object that merely lacks the key gives an empty city id instead.
    EXPECT_FALSE(InCityObject(QJsonObject{}).cityId.isNull());
}
