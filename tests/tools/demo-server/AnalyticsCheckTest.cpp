/*
 * Checks the validator of analytics batches against one accepted body and a set of bodies that
 * each depart from it in one place. An accepted body yields an empty problem list, a refused one
 * at least one problem.
 */
#include "AnalyticsCheck.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using demo::AnalyticsCheck;

namespace {

QJsonObject wellFormed()
{
    // The item's params spell the offset timeZoneOffset, while the surrounding data spells it
    // timezoneOffset. The two spellings are not interchangeable, as one of the refused bodies
    // shows.
    const QJsonObject item{
        {"type", "screen_change"},
        {"params", QJsonObject{{"screen", "mainScreen"}, {"time", 1.7e12}, {"timeZoneOffset", -180}}}};
    return {{"service", "AnaliticsService"},
            {"method", "AddData"},
            {"data", QJsonObject{{"clientInfo", QJsonObject{{"os", "Linux"}}},
                                 {"items", QJsonArray{item}},
                                 {"lang", "ru_RU"},
                                 {"time", "1700000000000.0042"},
                                 {"timezoneOffset", -180}}}};
}

// Returns the accepted body with one data field set, or removed when the value is undefined. The
// nested object is a copy, so it has to be inserted back into the body.
QJsonObject withData(const QString& key, const QJsonValue& value)
{
    QJsonObject body = wellFormed();
    QJsonObject data = body["data"].toObject();
    if (value.isUndefined())
        data.remove(key);
    else
        data.insert(key, value);
    body.insert("data", data);
    return body;
}

} // namespace

TEST(AnalyticsCheck, AcceptsTheBatchFormAndRefusesEnvelopeHabits)
{
    ASSERT_TRUE(AnalyticsCheck::isBatch(wellFormed()));
    EXPECT_EQ(AnalyticsCheck::problems(wellFormed()), QStringList());

    QJsonObject withUid = wellFormed();
    withUid.insert("uid", "0A0A0A0A-0000-0000-0000-000000000000");
    // Most of these are habits of the ordinary call envelope: a uid, clientInfo as text, a
    // timestamp. The time with two digits after the dot fails where four pass, and an item without
    // its screen or an empty item list fails too.
    const QJsonObject refused[] = {
        withUid,
        withData("clientInfo", "{\"os\":\"Linux\"}"),
        withData("timestamp", "2023-11-14 22:13:20"),
        withData("time", "1700000000000.42"),
        withData("timeZoneOffset", -180),
        withData("items",
                 QJsonArray{QJsonObject{{"type", "screen_change"}, {"params", QJsonObject{{"time", 1}}}}}),
        withData("items", QJsonArray()),
        withData("lang", QJsonValue::Undefined),
    };
    for (const QJsonObject& body : refused)
        EXPECT_FALSE(AnalyticsCheck::problems(body).isEmpty()) << qPrintable(QJsonDocument(body).toJson());
}
