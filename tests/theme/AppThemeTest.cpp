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
