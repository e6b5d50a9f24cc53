/*
 * Checks that Patterns::replaceFirst fills one occurrence of a placeholder per call and leaves the
 * rest of the text alone.
 */
#include "values/Patterns.h"

#include <gtest/gtest.h>

using app::Patterns;

namespace {

struct FillCase
{
    const char* name;
    QString text;
    QString placeholder;
    QString value;
    QString expected;
};

// Has to stay in the namespace of FillCase, where GoogleTest looks for it.
void PrintTo(const FillCase& row, std::ostream* out)
{
    *out << row.name;
}

class PatternsFill : public testing::TestWithParam<FillCase>
{
};

TEST_P(PatternsFill, ReplacesTheFirstOccurrenceOnly)
{
    EXPECT_EQ(Patterns::replaceFirst(GetParam().text, GetParam().placeholder, GetParam().value),
              GetParam().expected);
}

// A missing placeholder leaves the text unchanged, and an empty value removes the placeholder, so
// "[%CITY%]!" becomes "!".
INSTANTIATE_TEST_SUITE_P(
    Texts, PatternsFill,
    testing::Values(FillCase{"One", "Order [%ORDER_ID%] paid", Patterns::ORDER_ID, "A-17", "Order A-17 paid"},
                    FillCase{"TwiceHeld", "[%VALUE%] / [%VALUE%]", Patterns::VALUE, "12", "12 / [%VALUE%]"},
                    FillCase{"Absent", "no placeholder", Patterns::CITY, "Tallinn", "no placeholder"},
                    FillCase{"EmptyValue", "[%CITY%]!", Patterns::CITY, "", "!"},
                    // A value that holds the placeholder is not filled again.
                    FillCase{"ValueHoldsPlaceholder", "[%NAME%]", Patterns::NAME, "[%NAME%] x",
                             "[%NAME%] x"}));

TEST(Patterns, TwoReplacesInARowFillATwiceHeldPlaceholderInOrder)
{
    const QString counter = "[%VALUE%] / [%VALUE%]";
    // The inner call runs first and puts 12 in the first place, which leaves the second
    // placeholder as the first one for 140. Swapping the calls would swap the numbers.
    EXPECT_EQ(Patterns::replaceFirst(Patterns::replaceFirst(counter, Patterns::VALUE, "12"), Patterns::VALUE,
                                     "140"),
              "12 / 140");
}

TEST(Patterns, OrderReviewPrefixComesOffTheParams)
{
    // Replacing with an empty value works as cutting off a prefix, which leaves the bare order
    // number.
    EXPECT_EQ(Patterns::replaceFirst("review_123", Patterns::ORDER_REVIEW, ""), "123");
}

} // namespace
