/*
 * Checks three static helpers of SocialAddress: turning a host setting into an origin, building an
 * encoded query, and reading name and value pairs from a redirect's fragment.
 */
#include "utils/socials/SocialAddress.h"

#include <gtest/gtest.h>

using app::SocialAddress;

TEST(SocialAddress, OriginOfAHostSetting)
{
    // A bare host gains https and a trailing slash is dropped. Plain http passes for the two
    // loopback addresses, but not for vk.example.test, which gives an empty origin.
    const std::pair<QString, QString> table[] = {
        {"api.vk.com", "https://api.vk.com"},
        {"https://vk.example.test/", "https://vk.example.test"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"http://vk.example.test", ""},
        {"ftp://127.0.0.1", ""},
    };
    for (const auto& [setting, origin] : table)
        EXPECT_EQ(SocialAddress::origin(setting), origin) << qPrintable(setting);
}

TEST(SocialAddress, EncodesEveryValueFully)
{
    EXPECT_EQ(SocialAddress::withQuery("https://h.test/m", {{"a", "1&b=2"}, {"c", "x y/ж#"}, {"d", ""}}),
              "https://h.test/m?a=1%26b%3D2&c=x%20y%2F%D0%B6%23&d=");
}

TEST(SocialAddress, ReadsTheRedirectFragment)
{
    const QString redirect = "https://h.test/blank.html";
    EXPECT_FALSE(SocialAddress::redirectPairs(QUrl("https://h.test/authorize#a=1"), redirect));
    // An empty redirect matches no address, even one that carries a fragment.
    EXPECT_FALSE(SocialAddress::redirectPairs(QUrl("https://h.test/blank.html#a=1"), ""));

    // %2B must come back as a plus sign.
    const auto pairs = SocialAddress::redirectPairs(QUrl("https://h.test/blank.html#a=x%2By&b=2"), redirect);
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->queryItemValue("a", QUrl::FullyDecoded), "x+y");
    EXPECT_EQ(pairs->queryItemValue("b", QUrl::FullyDecoded), "2");
}
