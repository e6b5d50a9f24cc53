/*
 * Checks how the login tokens are read from JSON and written back, with null and empty strings
 * kept apart.
 */
#include "common/models/AuthModel.h"

#include <gtest/gtest.h>

using common::AuthModel;

TEST(AuthModel, SessionAloneLeavesEmptyTokens)
{
    const AuthModel auth(QJsonObject{{"session", "s-1"}});
    EXPECT_EQ(auth.session, "s-1");
    EXPECT_TRUE(auth.token.isEmpty());
    EXPECT_FALSE(auth.token.isNull());
    EXPECT_FALSE(auth.refreshToken.isNull());
}

// A model built from nothing, or from a plain text instead of an object, keeps null strings, and
// these are written as JSON null. A filled object comes back unchanged.
TEST(AuthModel, UnsetTokensTravelAsNull)
{
    for (const AuthModel& unset : {AuthModel(), AuthModel("token")}) {
        EXPECT_TRUE(unset.token.isNull());
        EXPECT_EQ(unset.toJson(),
                  QJsonObject(
                      {{"token", QJsonValue()}, {"refreshToken", QJsonValue()}, {"session", QJsonValue()}}));
    }
    const QJsonObject saved{{"token", "t"}, {"refreshToken", "r"}, {"session", "s"}};
    EXPECT_EQ(AuthModel(saved).toJson(), saved);
}
