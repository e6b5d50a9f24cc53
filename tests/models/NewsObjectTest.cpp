/*
 * Checks which fields of a news item are empty and which are null, with and without a source.
 */
#include "models/NewsObject.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using app::NewsObject;

TEST(NewsObject, StartsWithEmptyNamesAndAbsentPicturesAndDates)
{
    const NewsObject news;
    // These texts can be shown as they are, so they start empty, not null.
    for (const QString& text : {news.id, news.name, news.description}) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
    // Pictures and dates start null, which tells "never read" from "read, but empty".
    for (const QString& text : {news.preview, news.standard, news.dateStart, news.dateEnd})
        EXPECT_TRUE(text.isNull());
}

TEST(NewsObject, ReadsAllSevenKeysOrEmptyTexts)
{
    const NewsObject news(QJsonObject{{"id", 8},
                                      {"name", "N"},
                                      {"description", "D"},
                                      {"preview", "p"},
                                      {"standard", "s"},
                                      {"dateStart", "2016-03-05 09:07:03"}});
    EXPECT_EQ(news.id, "8");
    EXPECT_EQ(news.name, "N");
    EXPECT_EQ(news.description, "D");
    EXPECT_EQ(news.preview, "p");
    EXPECT_EQ(news.standard, "s");
    EXPECT_EQ(news.dateStart, "2016-03-05 09:07:03");
    // The source has no dateEnd: once an object is read, a missing date is empty and no longer
    // null.
    EXPECT_TRUE(news.dateEnd.isEmpty());
    EXPECT_FALSE(news.dateEnd.isNull());
}
