/*
 * Runs restriction patterns over typed text and compares what the filter lets through, character
 * by character and in order.
 */
#include "platform/toolkit/TextRestrict.h"

#include <gtest/gtest.h>

using platform::TextRestrict;

TEST(TextRestrict, KeepsOnlyWhatThePatternAccepts)
{
    const struct
    {
        QString pattern;
        QString typed;
        QString kept;
    } cases[] = {
        {QString(), "any 1 thing", "any 1 thing"},
        {"", "nothing", ""},
        {"0-9", "+7 (912) 345", "7912345"},
        {"^0-9", "Flat 12b", "Flat b"},
        {"a-z^q", "quiet", "uiet"},
        {"0-9+", "+7 999", "+7999"},
        {"\\-0-9", "1-2-3", "1-2-3"},
        {"^\\^", "a^b", "ab"},
    };
    // A caret switches to taking characters out: "a-z^q" turns "quiet" into "uiet". A backslash
    // makes the next character literal.
    for (const auto& c : cases)
        EXPECT_EQ(TextRestrict(c.pattern).filter(c.typed), c.kept) << c.pattern.toStdString();
}
