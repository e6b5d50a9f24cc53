/*
 * Checks the login and share addresses as exact text, since the order of their pairs counts, and
 * the reading of the token from the page that ends a login.
 */
#include "utils/socials/FBapi.h"

#include "utils/HREF.h"
#include "values/Deployment.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using app::FBapi;

namespace {

class FBapiTest : public testing::Test
{
protected:
    // Deployment values are process-wide, so a test starts from the reset state.
    void SetUp() override { app::Deployment::reset(); }
};

} // namespace

TEST_F(FBapiTest, LoginAddressHasItsPairsInOrderAndNoScope)
{
    const FBapi api("42", "email");
    EXPECT_EQ(api.buildAuthRequest(),
              "https://m.facebook.com/v2.8/dialog/oauth?client_id=42"
              "&redirect_uri=https%3A%2F%2Fm.facebook.com%2Fconnect%2Flogin_success.html"
              "&display=touch&response_type=token");
    // The permission is kept and can be asked for, though the login address doesn't carry it.
    EXPECT_EQ(api.permissions(), "email");
}

TEST_F(FBapiTest, ReadsTheTokenFromTheLoginSuccessPage)
{
    FBapi api("42");
    EXPECT_FALSE(api.isSuccess(QUrl("https://m.facebook.com/v2.8/dialog/oauth?client_id=42")));
    EXPECT_TRUE(api.token().isEmpty());
    // The token stands in the fragment after the hash sign, not in the query, and is decoded:
    // EAAB%3D%3D becomes EAAB==.
    EXPECT_TRUE(
        api.isSuccess(QUrl(FBapi::loginSuccessAddress() + "#access_token=EAAB%3D%3D&expires_in=5183")));
    EXPECT_EQ(api.token(), "EAAB==");
}

TEST_F(FBapiTest, ShareAddressCarriesTheLinkAndOptionalReturnPage)
{
    const FBapi api("42");
    const QString link = "https://example.com/invite/7";
    const QString expected =
        "https://m.facebook.com/dialog/share?app_id=42&display=touch&href=" + app::HREF::convert(link);
    EXPECT_EQ(api.buildShareUrl(link), expected);
    EXPECT_EQ(api.buildShareUrl(link, "https://example.com/shared"),
              expected + "&redirect_uri=" + app::HREF::convert("https://example.com/shared"));
}

TEST_F(FBapiTest, ShareLinkWithItsOwnQueryStaysOneValue)
{
    const QString link = "https://example.com/invite?code=7&from=app";
    const QUrlQuery query(QUrl(FBapi("42").buildShareUrl(link)).query(QUrl::FullyEncoded));
    // The three pairs are app_id, display and href. A bare ampersand in the link would end href at
    // code=7 and make from a fourth pair.
    EXPECT_EQ(query.queryItems().size(), 3);
    EXPECT_EQ(query.queryItemValue("href", QUrl::FullyDecoded), link);
}
