/*
 * Checks that login data survives a round trip through JSON and that an empty password counts as
 * unset.
 */
#include "common/models/LoginModel.h"

#include <gtest/gtest.h>

using common::LoginModel;

// The empty password turns into a null string and is written as JSON null. Missing fields and
// input that is no object leave the login null too.
TEST(LoginModel, EmptyPinStaysUnset)
{
    const LoginModel login(QJsonObject{{"login", "9001234567"}, {"password", ""}});
    EXPECT_EQ(login.login, "9001234567");
    EXPECT_TRUE(login.password.isNull());
    EXPECT_EQ(login.toJson(), QJsonObject({{"login", "9001234567"}, {"password", QJsonValue()}}));
    EXPECT_TRUE(LoginModel(QJsonObject{}).login.isNull());
    EXPECT_TRUE(LoginModel("9001234567").login.isNull());
}

TEST(LoginModel, SurvivesTheSecureStorage)
{
    const QJsonObject saved{{"login", "9001234567"}, {"password", "1234"}};
    const LoginModel restored(saved);
    EXPECT_EQ(restored.password, "1234");
    EXPECT_EQ(restored.toJson(), saved);
}
