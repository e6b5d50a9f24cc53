#include "common/utils/AppVersion.h"

#include <gtest/gtest.h>

using common::AppVersion;

TEST(AppVersionTest, ComparesPartsAsNumbersWithMissingPartsAsZero)
{
    struct Row
    {
        const char* version1;
        const char* version2;
        int result;
    };
    const Row rows[] = {
        {"1.10", "1.9", 1},     {"1.9", "1.10", -1},  {"3.0.1", "3.0.1", 0}, {"1.x", "1.0", 0},
        {"1.2.3", "1.3.0", -1}, {"2.7", "2.7.0", 0},  {"2.7.0", "2.7", 0},   {"2.1", "2.1.0", 0},
        {"3.0", "2.1.0", 1},    {"2.1.0", "3.0", -1}, {"2.7", "2.7.1", -1},  {"2.7.1", "2.7", 1},
        {"10", "9.9.9", 1},     {"", "0", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AppVersion::compare(row.version1, row.version2), row.result)
            << row.version1 << " against " << row.version2;
}
