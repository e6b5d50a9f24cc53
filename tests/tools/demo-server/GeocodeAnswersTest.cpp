/*
 * Checks the made-up geocoder on two levels: results() turns an address into a list by the form of
 * its house part, and answer() wraps a list and a result code into a full reply, with listed
 * addresses taking precedence over that rule.
 */
#include "GeocodeAnswers.h"

#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QSet<QString> spots(const QJsonArray& results)
{
    QSet<QString> found;
    // Each place becomes a "lat,lng" key, so equal places collapse in the set. QString::number
    // keeps six significant digits: 55.76581 and 55.76584 both become 55.7658 and count as one
    // spot.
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

    // A house with a building part, 7к2, gives three results that share one spot, while the plain
    // 7 below gives three separate ones.
    const QJsonArray building = demo::GeocodeAnswers::results("Москва, Тверская улица, 7к2");
    ASSERT_EQ(building.size(), 3);
    EXPECT_EQ(spots(building).size(), 1);
    EXPECT_EQ(building[1]["formatted_address"], "Москва, Тверская улица, 7к2");

    const QJsonArray street = demo::GeocodeAnswers::results("Москва, Тверская улица, 7");
    ASSERT_EQ(street.size(), 3);
    EXPECT_EQ(spots(street).size(), 3);
    EXPECT_EQ(street[0]["formatted_address"], "Москва, Тверская улица, 7");
}

TEST(GeocodeAnswersTest, AListedAddressIsAnsweredAsListedBeforeTheHouseRule)
{
    // House 1 with one result and house 9 with none show the listing at work, since the house rule
    // alone would give three for each. Finding nothing has two forms: ps300 with an empty list for
    // house 9, and ps301 for 404 and for the address without a house.
    const struct
    {
        QString address;
        QString code;
        int found;
    } cases[] = {
        {"Amber, Lenina, 1", "ps300", 1}, {"Amber, Lenina, 3", "ps300", 3},
        {"Amber, Lenina, 9", "ps300", 0}, {"Amber, Lenina, 404", "ps301", 0},
        {"Amber, Lenina, 5", "ps300", 3}, {"Amber, Lenina, ", "ps301", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const demo::Answer answer = demo::GeocodeAnswers::answer(c.address);
        EXPECT_EQ(answer.resultCode(), c.code);
        EXPECT_EQ(QJsonDocument::fromJson(answer.body)["data"]["items"].toArray().size(), c.found);
    }
}
