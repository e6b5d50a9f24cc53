/*
 * Checks the JSON form of the device record, where a null string becomes JSON null and an empty
 * string stays a text.
 */
#include "common/models/DeviceModel.h"

#include <QJsonValue>

#include <gtest/gtest.h>

using common::DeviceModel;

TEST(DeviceModel, FreshRecordHasEmptyTextsAndUnsetAppFields)
{
    const QJsonObject json = DeviceModel().toJson();
    for (const char* key : {"deviceId", "os", "osVersion", "model", "brand"})
        EXPECT_EQ(json.value(key), QJsonValue(QString(""))) << key;
    // A missing key would read as undefined, for which isNull() is false, so this also proves that
    // the key is written.
    EXPECT_TRUE(json.value("appId").isNull());
    EXPECT_TRUE(json.value("appVersion").isNull());
}

TEST(DeviceModel, UnsetTextsBecomeNullAndSetOnesStayTexts)
{
    DeviceModel model;
    model.deviceId = QString();
    model.model = QString();
    model.appId = "com.tellomar.ovenlarkpersonal.alpha";
    // Empty but not null, so it must come out as "".
    model.appVersion = "";

    const QJsonObject json = model.toJson();
    EXPECT_TRUE(json.value("deviceId").isNull());
    EXPECT_TRUE(json.value("model").isNull());
    EXPECT_EQ(json.value("appId"), QJsonValue("com.tellomar.ovenlarkpersonal.alpha"));
    EXPECT_EQ(json.value("appVersion"), QJsonValue(QString("")));
}
