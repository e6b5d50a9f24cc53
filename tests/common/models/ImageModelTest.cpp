/*
 * Checks how an image record is filled from loosely typed JSON, and that it stays unset without an
 * object.
 */
#include "common/models/ImageModel.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using common::ImageModel;

// The number 4 becomes the text "4", the text "640" the number 640, and 480.7 is cut to 480. A
// missing name stays null, whereas a missing source becomes empty.
TEST(ImageModel, CopiesIdAndNameAsTheyStand)
{
    const ImageModel image(
        QJsonObject{{"id", 4}, {"width", "640"}, {"height", 480.7}, {"source", "https://x/a.png"}});
    EXPECT_EQ(image.id, "4");
    EXPECT_TRUE(image.name.isNull());
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    EXPECT_EQ(image.source, "https://x/a.png");

    const ImageModel empty(QJsonObject{{"name", ""}});
    EXPECT_FALSE(empty.name.isNull());
    EXPECT_FALSE(empty.source.isNull());
    EXPECT_TRUE(empty.source.isEmpty());
}

TEST(ImageModel, StaysUnfilledWithoutAnObject)
{
    for (const ImageModel& image : {ImageModel(), ImageModel("a.png")}) {
        EXPECT_TRUE(image.id.isNull());
        EXPECT_TRUE(image.source.isNull());
        EXPECT_EQ(image.width, 0);
    }
}
