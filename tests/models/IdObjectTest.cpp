/*
 * Checks the reading of an id, a name and a selection flag, and their way through JSON and back.
 */
#include "models/IdObject.h"

#include <gtest/gtest.h>

using app::IdObject;

TEST(IdObject, ReadsIdNameAndSelection)
{
    const IdObject city(QJsonObject{{"id", 5}, {"name", "TALLINN"}, {"isSelected", "N"}});
    EXPECT_EQ(city.id, "5");
    EXPECT_EQ(city.name, "TALLINN");
    // Any non-empty text counts as selected, even "N"; the number 0 does not.
    EXPECT_TRUE(city.isSelected);
    EXPECT_FALSE(IdObject(QJsonObject{{"isSelected", 0}}).isSelected);
    EXPECT_FALSE(IdObject(QJsonObject{}).id.isNull());
    // Even without a source the name is empty, not null.
    EXPECT_FALSE(IdObject().name.isNull());
}

TEST(IdObject, SurvivesTheStateFile)
{
    IdObject city(QJsonObject{{"id", "5"}, {"name", "TALLINN"}});
    city.isSelected = true;
    const QJsonObject saved = city.toJson();
    EXPECT_EQ(saved, QJsonObject({{"id", "5"}, {"name", "TALLINN"}, {"isSelected", true}}));
    const IdObject restored(saved);
    EXPECT_EQ(restored.id, "5");
    EXPECT_EQ(restored.name, "TALLINN");
    EXPECT_TRUE(restored.isSelected);
}
