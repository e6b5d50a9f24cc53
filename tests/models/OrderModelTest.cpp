/*
 * Checks how an order is read from a history item, which defaults replace missing or zero values,
 * and how its dates become numbers that can be compared.
 */
#include "models/OrderModel.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using app::OrderModel;

namespace {

// JSON that does not parse gives an empty object, so a typo in a test's text shows up as default
// values, not as a parse error.
OrderModel orderFrom(const char* json)
{
    return OrderModel(QJsonDocument::fromJson(json).object());
}

// The dates carry no time zone and must be read as UTC; with local time the expected number would
// depend on the machine.
const double CREATED_MS = double(QDateTime(QDate(2016, 3, 5), QTime(9, 7, 3), Qt::UTC).toMSecsSinceEpoch());

} // namespace

TEST(OrderModel, ReadsAHistoryItem)
{
    const OrderModel order = orderFrom(R"({
        "accountId": "12", "created": "2016-03-05 09:07:03", "data": {"items": []}, "type": 2,
        "deliveryId": 4, "deliveryName": "IN_RESTAURANT", "id": 501, "externalNumber": "A-17",
        "state": 3, "status": 5, "readState": 2, "updated": "2016-03-05 10:00:00", "price": 1250.5
    })");
    EXPECT_EQ(order.accountId, 12);
    EXPECT_EQ(order.created, "2016-03-05 09:07:03");
    EXPECT_EQ(order.createdNumber, CREATED_MS);
    EXPECT_TRUE(order.data.isObject());
    EXPECT_EQ(order.type, 2);
    EXPECT_EQ(order.deliveryId, 4);
    EXPECT_EQ(order.deliveryName, "IN_RESTAURANT");
    EXPECT_EQ(order.id, "501");
    EXPECT_EQ(order.externalNumber, "A-17");
    EXPECT_EQ(order.state, 3);
    EXPECT_EQ(order.status, 5);
    EXPECT_EQ(order.readState, 2);
    EXPECT_EQ(order.updated, "2016-03-05 10:00:00");
    // From 09:07:03 to 10:00:00 is 52 minutes and 57 seconds, or 3177000 ms.
    EXPECT_EQ(order.updatedNumber, CREATED_MS + (52 * 60 + 57) * 1000);
    EXPECT_EQ(order.price, "1250.5");
}

TEST(OrderModel, NeverUpdatedMeansUpdatedWhenCreated)
{
    const OrderModel order = orderFrom(R"({"created": "2016-03-05 09:07:03", "status": 0, "state": "0"})");
    EXPECT_EQ(order.updated, order.created);
    EXPECT_EQ(order.updatedNumber, CREATED_MS);
    // A zero, as number or text, counts as missing and gives the default 1, just like the type and
    // read state the source lacks.
    EXPECT_EQ(order.status, 1);
    EXPECT_EQ(order.state, 1);
    EXPECT_EQ(order.type, 1);
    EXPECT_EQ(order.readState, 1);
    EXPECT_TRUE(order.deliveryName.isEmpty());
    EXPECT_FALSE(order.deliveryName.isNull());
}

TEST(OrderModel, WithoutASourceKeepsItsDefaults)
{
    for (const OrderModel& order : {OrderModel(), OrderModel("501")}) {
        EXPECT_TRUE(order.id.isNull());
        EXPECT_TRUE(order.created.isNull());
        // NaN marks a date that is not known; it equals nothing, itself included, so EXPECT_EQ
        // could not check it.
        EXPECT_TRUE(std::isnan(order.createdNumber));
        EXPECT_EQ(order.status, 1);
        EXPECT_EQ(order.type, 1);
        EXPECT_TRUE(order.data.isNull());
    }
}

TEST(OrderModel, SetFromOverwritesEveryField)
{
    OrderModel order = orderFrom(R"({"id": 1, "created": "2016-03-05 09:07:03", "status": 4})");
    // The second source has an id alone. Whatever it lacks must return to its default and not keep
    // the old value: status 4 becomes 1 and the creation date becomes null.
    order.setFrom(QJsonDocument::fromJson(R"({"id": 2})").object());
    EXPECT_EQ(order.id, "2");
    EXPECT_EQ(order.status, 1);
    EXPECT_TRUE(order.created.isNull());
    EXPECT_TRUE(std::isnan(order.createdNumber));
    EXPECT_TRUE(std::isnan(order.updatedNumber));
}
