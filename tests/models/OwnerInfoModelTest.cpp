/*
 * Checks how an entry of the account list is read: which values are converted, which fields stay
 * null when their key is missing, and which default the JSON version gets.
 */
#include "models/OwnerInfoModel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using app::OwnerInfoModel;

namespace {

// Text that does not parse reads like "{}", so a broken literal shows up as missing fields.
OwnerInfoModel ownerFrom(const char* json)
{
    return OwnerInfoModel(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(OwnerInfoModel, ReadsTheAccountListEntry)
{
    const OwnerInfoModel owner = ownerFrom(R"({
        "id": 77, "city": "TALLINN", "name": "Oven", "logo": "logo.png",
        "dataUrl": "https://x/data.zip", "dataVersion": "12", "deliveries": [1, "2"],
        "themeUrl": "https://x/theme.zip", "themeVersion": 40, "appMinVersion": "1.2.0",
        "appUrl": "https://store/app", "appVersion": "1.3.0", "appUpdateNotificationPeriod": 1,
        "jsonVersion": 3
    })");
    EXPECT_EQ(owner.id, "77");
    EXPECT_EQ(owner.city, "TALLINN");
    EXPECT_EQ(owner.name, "Oven");
    EXPECT_EQ(owner.logo, "logo.png");
    EXPECT_EQ(owner.dataUrl, "https://x/data.zip");
    EXPECT_EQ(owner.dataVersion, 12);
    // The array is taken as it stands: 1 stays a number and "2" a text, while a version such as
    // "12" is converted to 12.
    EXPECT_EQ(owner.deliveries, QJsonArray({1, "2"}));
    EXPECT_EQ(owner.themeUrl, "https://x/theme.zip");
    EXPECT_EQ(owner.themeVersion, 40);
    EXPECT_EQ(owner.appMinVersion, "1.2.0");
    EXPECT_EQ(owner.appUrl, "https://store/app");
    EXPECT_EQ(owner.appVersion, "1.3.0");
    EXPECT_EQ(owner.appUpdateNotificationPeriod, 1);
    EXPECT_EQ(owner.jsonVersion, 3);
}

TEST(OwnerInfoModel, JsonVersionDefaultsToTwoOnlyWithASource)
{
    // A zero or an unreadable text counts as no version and gives 2, the same as a missing key.
    const std::pair<const char*, qint32> table[] = {
        {R"({"jsonVersion": 3})", 3},
        {R"({"jsonVersion": "3"})", 3},
        {R"({"jsonVersion": 0})", 2},
        {R"({"jsonVersion": "x"})", 2},
        {R"({})", 2},
    };
    for (const auto& [json, version] : table)
        EXPECT_EQ(ownerFrom(json).jsonVersion, version) << json;
    // Without a source the default of 2 is not applied and the field keeps its initial 0.
    EXPECT_EQ(OwnerInfoModel().jsonVersion, 0);
}

TEST(OwnerInfoModel, KeepsAddressesAbsentButNamesEmpty)
{
    // With an object, a missing id, address or app version stays null, so it can be told from one
    // that was given; the city, name and logo become empty texts.
    const OwnerInfoModel owner = ownerFrom("{}");
    for (const QString& absent :
         {owner.id, owner.dataUrl, owner.themeUrl, owner.appMinVersion, owner.appUrl, owner.appVersion})
        EXPECT_TRUE(absent.isNull());
    for (const QString& empty : {owner.city, owner.name, owner.logo})
        EXPECT_FALSE(empty.isNull());
    // An optional without a value never equals an array, so this also proves that an empty list
    // was set.
    EXPECT_EQ(owner.deliveries, QJsonArray());
    EXPECT_FALSE(OwnerInfoModel().deliveries.has_value());
    EXPECT_TRUE(OwnerInfoModel().city.isNull());
}
