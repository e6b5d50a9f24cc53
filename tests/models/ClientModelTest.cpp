/*
 * Checks how a client profile is read, what it holds without a source, and that saving and
 * restoring keeps it. The name is never null here, while the id is null without a source and empty
 * when an object lacks it. The rank is optional, so its absence differs from an empty rank.
 */
#include "models/ClientModel.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using app::ClientModel;

TEST(ClientModel, ReadsBalanceTextsAndLeavesRankAbsent)
{
    const ClientModel client(QJsonObject{{"loyalties", "150"}});
    EXPECT_EQ(client.loyalties, 150);
    EXPECT_TRUE(client.name.isEmpty());
    EXPECT_FALSE(client.name.isNull());
    EXPECT_FALSE(client.id.isNull());
    EXPECT_FALSE(client.rank.has_value());
    EXPECT_FALSE(client.isNew);
}

TEST(ClientModel, WithoutASourceOnlyTheNameIsEmpty)
{
    const ClientModel client;
    EXPECT_TRUE(client.id.isNull());
    EXPECT_TRUE(client.phone.isNull());
    EXPECT_TRUE(client.birthday.isNull());
    EXPECT_FALSE(client.name.isNull());
    EXPECT_EQ(client.loyalties, 0);
}

TEST(ClientModel, SurvivesTheStateFile)
{
    const QJsonObject profile = QJsonDocument::fromJson(R"({
        "id": 31, "name": "Anna", "phone": "9001234567", "birthday": "1990-04-01 00:00:00",
        "isNew": 1, "loyalties": 12.5, "rank": {"name": "GOLD", "percent": 5}, "extra": "ignored"
    })")
                                    .object();
    const QJsonObject saved = ClientModel(profile).toJson();
    // Saving writes the converted values, not the source: the id 31 becomes "31", isNew 1 becomes
    // true, and the unknown key "extra" is dropped.
    EXPECT_EQ(saved, QJsonDocument::fromJson(R"({
        "id": "31", "name": "Anna", "phone": "9001234567", "birthday": "1990-04-01 00:00:00",
        "isNew": true, "loyalties": 12.5, "rank": {"name": "GOLD", "percent": 5}
    })")
                         .object());
    const ClientModel restored(saved);
    EXPECT_EQ(restored.id, "31");
    EXPECT_EQ(restored.rank->value("name"), "GOLD");
    EXPECT_TRUE(restored.isNew);

    const QJsonObject unset = ClientModel().toJson();
    // Absent fields are written as explicit nulls, while the name, empty from the start, is
    // written as "".
    EXPECT_TRUE(unset.value("id").isNull());
    EXPECT_TRUE(unset.value("rank").isNull());
    EXPECT_EQ(unset.value("name"), "");
}
