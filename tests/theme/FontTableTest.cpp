/*
 * Checks the text formats that FontTable gives for style names, first with the built-in colours
 * and then with a colour table set by the test. A lookup returns an optional, which is empty for a
 * name without a row. Formats take their colours from the live AppTheme table at the time of the
 * call, so the tests share that state and the fixture resets it.
 */
#include "theme/FontTable.h"

#include "theme/AppTheme.h"
#include "theme/ColorName.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using app::AppTheme;
using app::FontTable;
using platform::HorizontalAlign;
using platform::TextFormat;
using platform::VerticalAlign;

namespace {

class FontTableTest : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so colours set by one test do not reach the next.
    void TearDown() override { AppTheme::reset(); }
};

} // namespace

TEST_F(FontTableTest, RowsWithTheBuiltInColours)
{
    struct Row
    {
        const char* name;
        int size;
        QRgb color;
        HorizontalAlign align;
        VerticalAlign verticalAlign;
        bool bold;
    };
    using H = HorizontalAlign;
    using V = VerticalAlign;
    const Row table[] = {
        {"style-label-regular", 14, 0x161616, H::Left, V::Top, false},
        {"style-label-large-bold", 20, 0x161616, H::Left, V::Top, false},
        {"style-label-appbar-amount", 10, 0xffffff, H::Center, V::Middle, false},
        {"style-label-appbar-price", 11, 0x161616, H::Center, V::Bottom, false},
        {"style-label-caption-link", 11, 0x3498db, H::Left, V::Top, true},
        {"style-label-large-link-primary", 14, 0xbd2e21, H::Left, V::Top, true},
        {"style-label-large-middle-center-opend", 20, 0x3b9e40, H::Center, V::Middle, false},
        {"style-label-large-middle-center-closed", 20, 0xcb3338, H::Center, V::Middle, false},
        {"style-label-extra-bold-loyalty", 32, 0x161616, H::Left, V::Top, true},
        {"style-label-regular-white-middle-center", 14, 0xffffff, H::Center, V::Middle, false},
        {"style-label-title-bold-middle", 16, 0x161616, H::Left, V::Middle, true},
        {"style-label-caption-gray", 11, 0x8e8e93, H::Left, V::Top, false},
        {"style-button-toggle-selected", 14, 0xbd2e21, H::Left, V::Top, false},
        {"style-input", 16, 0x161616, H::Left, V::Top, false},
        {"style-input-phone-code", 16, 0x34495e, H::Left, V::Top, false},
        {"style-input-mark", 11, 0xcb3338, H::Left, V::Top, false},
        {"style-tab", 16, 0x161616, H::Center, V::Top, false},
        {"style-tab-selected", 16, 0xbd2e21, H::Center, V::Top, true},
    };
    for (const Row& row : table) {
        const std::optional<TextFormat> format = FontTable::format(row.name);
        // Stops the test here, because the lines below read through the optional and it must not
        // be empty.
        ASSERT_TRUE(format) << row.name;
        EXPECT_EQ(format->family, "Roboto") << row.name;
        EXPECT_EQ(format->size, row.size) << row.name;
        EXPECT_EQ(format->color, row.color) << row.name;
        EXPECT_EQ(format->align, row.align) << row.name;
        EXPECT_EQ(format->verticalAlign, row.verticalAlign) << row.name;
        EXPECT_EQ(format->bold, row.bold) << row.name;
    }
}

TEST_F(FontTableTest, NamesWithoutARowGiveNothing)
{
    // Names must match exactly: "opend" has a row in the table above, "opened" has none. The empty
    // name gives nothing either.
    for (const char* name :
         {"style-label-large-middle-center-opened", "style-tab-bottom", "style-button-appbar", ""})
        EXPECT_FALSE(FontTable::format(name)) << name;
}

TEST_F(FontTableTest, ColoursAreReadFromTheLiveTableWhenBuilt)
{
    // The new table holds just these two keys, with colours as hex strings, and the worktime list
    // has one entry where the closed style needs a second.
    AppTheme::setColors(
        {{app::ColorName::primary, "0x1565c0"}, {app::ColorName::worktime, QJsonArray({"0x00ff00"})}});
    EXPECT_EQ(FontTable::format("style-label-regular-primary")->color, 0x1565c0u);
    EXPECT_EQ(FontTable::format("style-label-regular-price")->color, 0u) << "a key the table lacks is black";
    // The open style reads entry 0 of the worktime list.
    EXPECT_EQ(FontTable::format("style-label-large-middle-center-opend")->color, 0x00ff00u);
    // The closed style reads entry 1, which is past the end of this list, and falls back to black.
    EXPECT_EQ(FontTable::format("style-label-large-middle-center-closed")->color, 0u)
        << "the list is too short";
    EXPECT_EQ(FontTable::format("style-label-caption-link")->color, 0x3498dbu) << "links keep their blue";
}
