/*
 * Checks that PayCards reduces a list of cards to ids and names, and that setting nothing empties
 * it.
 */
#include "data/PayCards.h"

#include <gtest/gtest.h>

using app::PayCards;

TEST(PayCards, KeepsTheIdAndNameOfEachCard)
{
    PayCards::reset();
    EXPECT_TRUE(PayCards::items().isEmpty());
    // The number 7 becomes a text and gets an empty name; the null, the bare text and the object
    // without an id are dropped.
    PayCards::setItems(QJsonArray{QJsonObject{{"id", "b1"}, {"name", "**** 4242"}, {"expiry", "12/29"}},
                                  QJsonObject{{"id", 7}}, QJsonValue(), "b2",
                                  QJsonObject{{"name", "**** 1"}}});
    const QJsonArray expected{QJsonObject{{"id", "b1"}, {"name", "**** 4242"}},
                              QJsonObject{{"id", "7"}, {"name", ""}}};
    EXPECT_EQ(PayCards::items(), expected);
    PayCards::setItems(std::nullopt);
    EXPECT_TRUE(PayCards::items().isEmpty());
}
