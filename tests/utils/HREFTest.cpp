/*
 * Checks that HREF::convert percent-encodes slashes and colons alone, so ж/ж becomes ж%2Fж, while
 * question marks, equals signs and ampersands pass through unchanged.
 */
#include "utils/HREF.h"

#include <gtest/gtest.h>

using app::HREF;

TEST(HREF, EscapesOnlySlashesAndColons)
{
    const std::pair<QString, QString> table[] = {
        {"https://example.com/a/b.html?x=1&y=2", "https%3A%2F%2Fexample.com%2Fa%2Fb.html?x=1&y=2"},
        {"::", "%3A%3A"},
        {"no-change_here.txt", "no-change_here.txt"},
        {"", ""},
        {"ж/ж", "ж%2Fж"},
    };
    for (const auto& [address, converted] : table)
        EXPECT_EQ(HREF::convert(address), converted) << qPrintable(address);
}
