/*
 * Checks that a menu section reads its texts from an object and stays null without one.
 */
#include "models/CategoryObject.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using app::CategoryObject;

TEST(CategoryObject, ReadsItsKeysOrEmptyTexts)
{
    const CategoryObject section(
        QJsonObject{{"id", 3}, {"externalId", "x3"}, {"name", "SOUPS"}, {"preview", 0}});
    EXPECT_EQ(section.id, "3");
    EXPECT_EQ(section.externalId, "x3");
    EXPECT_EQ(section.name, "SOUPS");
    // A 0 stands for no picture and gives an empty text, whereas the id 3 becomes "3".
    EXPECT_TRUE(section.preview.isEmpty());
    EXPECT_FALSE(section.preview.isNull());
    EXPECT_EQ(section.ELEMENT_TYPE, 1);
}

TEST(CategoryObject, StaysUnfilledWithoutAnObject)
{
    // A bare text is not taken for the name; it counts as no source.
    for (const CategoryObject& section : {CategoryObject(), CategoryObject("SOUPS")}) {
        EXPECT_TRUE(section.id.isNull());
        EXPECT_TRUE(section.name.isNull());
        EXPECT_TRUE(section.preview.isNull());
    }
}
