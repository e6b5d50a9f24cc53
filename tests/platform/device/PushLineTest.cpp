/*
 * Parses push lines made of a kind, an optional state and a JSON object, and checks the parts of
 * good lines and the refusal of others.
 */
#include "platform/device/PushLine.h"

#include <gtest/gtest.h>

using platform::PushLine;

namespace {

TEST(PushLineTest, ReadsTheKindTheStateAndAnObjectPayload)
{
    // The foreground flag has three values: true, false, and empty when the line names no state.
    const struct
    {
        QByteArray line;
        bool opened;
        std::optional<bool> foreground;
        QString payload;
    } rows[] = {
        {R"(opened {"documentType": 8, "params": "review_123"})", true, std::nullopt,
         R"({"documentType": 8, "params": "review_123"})"},
        {"received foreground {\"documentType\": \"256\", \"params\": 7}\n", false, true,
         R"({"documentType": "256", "params": 7})"},
        {"  received background {}  \r\n", false, false, "{}"},
        {"received {\"text\": \"<b>\u00e9t\u00e9</b>\"}", false, std::nullopt,
         "{\"text\": \"<b>\u00e9t\u00e9</b>\"}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line.toStdString());
        const std::optional<PushLine> push = PushLine::read(row.line);
        ASSERT_TRUE(push);
        EXPECT_EQ(push->opened, row.opened);
        EXPECT_EQ(push->foreground, row.foreground);
        // The payload is the object's text as written, so "256" stays a string, and the spaces and
        // line end around it are gone.
        EXPECT_EQ(push->payload, row.payload);
    }
}

TEST(PushLineTest, RefusesEveryOtherForm)
{
    // Valid JSON is not enough: an array or a string is refused too. The line with a zero byte
    // needs its length, 9 + 2 + 1 + 2 = 14; without it the array would end at "received {}", which
    // is a good line.
    const QByteArray refused[] = {
        "",
        "hello",
        "received",
        "opened foreground",
        "received foreground not json",
        "received [1, 2]",
        "received \"text\"",
        "delivered {}",
        "RECEIVED {}",
        "received sideways {}",
        "received {\"documentType\": 8",
        QByteArray("received {}\0{}", 14),
        "received \xff\xfe{}",
    };
    for (const QByteArray& line : refused)
        EXPECT_EQ(PushLine::read(line), std::nullopt) << line.toStdString();
}

} // namespace
