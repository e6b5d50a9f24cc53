#include "GeocodeAnswers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QSet<QString> spots(const QJsonArray& results)
{
    QSet<QString> found;
    for (const QJsonValue result : results)
        found.insert(QString::number(result["location"]["lat"].toDouble()) + "," +
                     QString::number(result["location"]["lng"].toDouble()));
    return found;
}

} // namespace

TEST(GeocodeAnswersTest, TheHouseDecidesBetweenNothingOneSpotAndThreeAlongTheStreet)
{
    EXPECT_TRUE(demo::GeocodeAnswers::results("Москва, Тверская улица, ").isEmpty());
    EXPECT_TRUE(demo::GeocodeAnswers::results("").isEmpty());

    const QJsonArray building = demo::GeocodeAnswers::results("Москва, Тверская улица, 7к2");
    ASSERT_EQ(building.size(), 3);
    EXPECT_EQ(spots(building).size(), 1);
    EXPECT_EQ(building[1]["formatted_address"], "Москва, Тверская улица, 7к2");

    const QJsonArray street = demo::GeocodeAnswers::results("Москва, Тверская улица, 7");
    ASSERT_EQ(street.size(), 3);
    EXPECT_EQ(spots(street).size(), 3);
    EXPECT_EQ(street[0]["formatted_address"], "Москва, Тверская улица, 7");
}
