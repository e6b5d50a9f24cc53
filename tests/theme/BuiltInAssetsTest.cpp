#include "theme/BuiltInAssets.h"

#include <gtest/gtest.h>

#include <functional>

using app::BuiltInAssets;

TEST(BuiltInAssets, PicturesDecodedEarlyAreThoseOfTheirOwnNames)
{
    BuiltInAssets::decodeEarly();
    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        {"atlas", BuiltInAssets::atlasPicture},
        {"background", BuiltInAssets::background},
        {"splash", BuiltInAssets::splash},
    };
    for (const auto& [name, picture] : pictures) {
        const QImage early = picture();
        EXPECT_FALSE(early.isNull()) << name;
        EXPECT_EQ(early, picture()) << name;
    }
    // The splash the start's screens share stays one picture until the early ones go.
    EXPECT_EQ(BuiltInAssets::splash().cacheKey(), BuiltInAssets::splash().cacheKey());
    BuiltInAssets::dropEarly();
    EXPECT_NE(BuiltInAssets::splash().cacheKey(), BuiltInAssets::splash().cacheKey());
}
