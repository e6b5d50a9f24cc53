#include "theme/AppTheme.h"

#include "theme/AppJson.h"
#include "theme/ColorName.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using app::AppTheme;
using app::ColorName;

namespace {

class AppThemeTest : public ::testing::Test
{
protected:
    void TearDown() override { AppTheme::reset(); }
};

} // namespace

TEST_F(AppThemeTest, StartsWithTheBuiltInColoursAndVersion)
{
    EXPECT_EQ(AppTheme::colors(), app::AppJson::data().value("colors").toObject());
    EXPECT_EQ(AppTheme::version(), 38);
}

TEST_F(AppThemeTest, ColorForHtml)
{
    AppTheme::setColors({{"plain", "0xAbCdEf"},
                         {"twice", "0x0x1234"},
                         {"unprefixed", "#123456"},
                         {"list", QJsonArray({"0x111111", "0x222222"})},
                         {"number", 12398113}});
    struct Row
    {
        const char* key;
        const char* html;
    };
    const Row table[] = {
        {"plain", "#AbCdEf"}, {"twice", "#0x1234"}, {"unprefixed", "#123456"},
        {"list", ""},         {"number", ""},       {"missing", ""},
    };
    for (const Row& row : table)
        EXPECT_EQ(AppTheme::getColorForHtml(row.key), row.html) << row.key;
}

TEST_F(AppThemeTest, BuiltInColoursForHtml)
{
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::primary), "#bd2e21");
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::statusbar), "#000000");
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::worktime), "");
}

TEST_F(AppThemeTest, AThemeReplacesTheTableWhole)
{
    AppTheme::setColors({{"color_price", "0x0a0b0c"}});
    AppTheme::setVersion(100);
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::price), "#0a0b0c");
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::primary), "");
    EXPECT_EQ(AppTheme::version(), 100);

    AppTheme::reset();
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::primary), "#bd2e21");
    EXPECT_EQ(AppTheme::version(), 38);
}

TEST_F(AppThemeTest, ColoursAsNumbers)
{
    AppTheme::setColors({{"hex", "0xbd2e21"},
                         {"upper", "0XBD2E21"},
                         {"decimal", "12398113"},
                         {"bare", "bd2e21"},
                         {"web", "#bd2e21"},
                         {"empty", ""},
                         {"word", "red"},
                         {"number", 12398113},
                         {"list", QJsonArray({"0x111111", "oops"})}});
    struct Row
    {
        const char* key;
        quint32 color;
    };
    const Row table[] = {
        {"hex", 12398113}, {"upper", 12398113}, {"decimal", 12398113}, {"bare", 0}, {"web", 0},
        {"empty", 0},      {"word", 0},         {"number", 0},         {"list", 0}, {"missing", 0},
    };
    for (const Row& row : table)
        EXPECT_EQ(AppTheme::color(row.key), row.color) << row.key;
    EXPECT_EQ(AppTheme::color("list", 0), 0x111111u);
    EXPECT_EQ(AppTheme::color("list", 1), 0u) << "unreadable entry";
    EXPECT_EQ(AppTheme::color("list", 2), 0u) << "past the end";
    EXPECT_EQ(AppTheme::color("hex", 0), 0u) << "not a list";
    EXPECT_EQ(AppTheme::color("missing", 0), 0u);
}

TEST_F(AppThemeTest, BuiltInColoursAsNumbers)
{
    EXPECT_EQ(AppTheme::color(ColorName::primary), 12398113u);
    EXPECT_EQ(AppTheme::color(ColorName::black), 1447446u);
    EXPECT_EQ(AppTheme::color(ColorName::news_status, 2), 0xbe1522u);
    EXPECT_EQ(AppTheme::color(ColorName::statusbar_font), 0u) << "not greater than 0: the dark status bar";
}
