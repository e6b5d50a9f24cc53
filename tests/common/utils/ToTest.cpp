/*
 * Feeds tables of literal inputs to the static functions of To and compares the text, verdict or
 * angle that comes back. The number tests share one row type; the shape test has its own row
 * holding a function pointer, so one loop covers several checks. Failures in the loops print the
 * input to identify the row.
 */
#include "common/utils/To.h"

#include <QtNumeric>

#include <gtest/gtest.h>

#include <numbers>

using common::To;

namespace {

struct Written
{
    double value;
    const char* text;
};

} // namespace

TEST(To, PriceWritesWholeValuesPlainAndOthersWithTwoRoundedDecimals)
{
    // Ties round up, not away from zero: 2.125 is exact in binary and gives 2.13, while -2.125
    // gives -2.12. 1.005 is stored slightly below its decimal form, so it gives 1.00. Whole values
    // lose their decimals only within the 32-bit integer range, hence 3000000000.00 for 3e9.
    const Written table[] = {
        {12, "12"},
        {12.5, "12.50"},
        {12.999, "13.00"},
        {2.125, "2.13"},
        {-2.125, "-2.12"},
        {1.005, "1.00"},
        {2.345, "2.35"},
        {12.345, "12.35"},
        {0.1, "0.10"},
        {1.999, "2.00"},
        {0, "0"},
        {-0.0, "0"},
        {-3, "-3"},
        {3e9, "3000000000.00"},
        {2147483647, "2147483647"},
        {-2147483648.0, "-2147483648"},
        {qQNaN(), ""},
    };
    for (const Written& row : table) {
        EXPECT_EQ(To::price(row.value), row.text) << row.value;
        EXPECT_EQ(To::distance(row.value), row.text) << row.value;
    }
}

TEST(To, Fixed2CutsToTwoDecimalsUnlessWhole)
{
    // Digits are dropped, not rounded: 1.999 gives 1.99. Unlike price, 3e9 stays whole here.
    const Written table[] = {
        {1.2367, "1.23"}, {2, "2"},        {1.5, "1.50"}, {1234.5, "1234.50"}, {1.999, "1.99"},
        {0.5, "0.50"},    {-0.5, "-0.50"}, {-7, "-7"},    {3e9, "3000000000"}, {0.1, "0.10"},
    };
    for (const Written& row : table)
        EXPECT_EQ(To::fixed2(row.value), row.text) << row.value;
}

TEST(To, Fixed4CutsToFourDecimals)
{
    const Written table[] = {{2, "2.0000"}, {1.23456789, "1.2345"}, {0.1, "0.1000"}, {-1.99999, "-1.9999"}};
    for (const Written& row : table)
        EXPECT_EQ(To::fixed4(row.value), row.text) << row.value;
}

TEST(To, ChecksInputShapes)
{
    struct Row
    {
        bool (*check)(const QString&);
        const char* text;
        bool valid;
    };
    // An address may sit inside longer text. A PIN needs four digits in a row, so 12a34 fails
    // although it has four digits.
    const Row table[] = {
        {To::isEmail, "anna@mail.ee", true},     {To::isEmail, "write to anna@mail.ee today", true},
        {To::isEmail, "anna.mail.ee", false},    {To::isEmail, "anna@mailee", false},
        {To::isEmail, "anna@my-mail.ee", false}, {To::isEmail, "@mail.ee", false},
        {To::pinIsValid, "123", false},          {To::pinIsValid, "1234", true},
        {To::pinIsValid, "1234567", true},       {To::pinIsValid, "12a34", false},
        {To::pinIsValid, "pin 0042!", true},     {To::passwordIsValid, "", false},
        {To::passwordIsValid, "abc", false},     {To::passwordIsValid, "    ", true},
        {To::isPhone, "+79001234567", false},
    };
    for (const Row& row : table)
        EXPECT_EQ(row.check(row.text), row.valid) << row.text;
}

TEST(To, ConvertsAngles)
{
    EXPECT_DOUBLE_EQ(To::radians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(To::degrees(std::numbers::pi / 2), 90);
    // The exact comparison fixes the order too: multiply by pi first, then divide.
    EXPECT_EQ(To::radians(45), 45 * std::numbers::pi / 180);
}
