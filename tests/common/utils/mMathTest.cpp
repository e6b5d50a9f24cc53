/*
 * Checks the remainder and angle helpers of mMath against fixed values.
 */
#include "common/utils/mMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using common::mMath;

TEST(mMath, ModTakesTheRemainderOfTheValueCutTowardZero)
{
    struct Row
    {
        double value;
        qint32 divisor;
        qint32 remainder;
    };
    // The value loses its fraction first: 59.9 becomes 59. A zero divisor returns the cut value
    // itself, and 1e10 + 5 shows that values beyond 32 bits are not narrowed before the division.
    const Row table[] = {
        {120, 60, 0},  {59.9, 60, 59}, {-1, 7, -1},      {13, 7, 6},         {125.7, 60, 5},
        {60, 60, 0},   {61, 60, 1},    {-2.7, 60, -2},   {-125.7, 60, -125}, {7.9, 0, 7},
        {-7.9, 0, -7}, {0, 60, 0},     {1e10 + 5, 7, 2},
    };
    for (const Row& row : table)
        EXPECT_EQ(mMath::mod(row.value, row.divisor), row.remainder) << row.value << " mod " << row.divisor;
}

TEST(mMath, Deg2radDividesBeforeItMultiplies)
{
    EXPECT_DOUBLE_EQ(mMath::deg2rad(180), std::numbers::pi);
    EXPECT_EQ(mMath::deg2rad(45), 45.0 / 180 * std::numbers::pi);
}
