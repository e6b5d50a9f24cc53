/*
 * Holds the colour constants against two things: the key expected from each name, and the keys of
 * the "colors" object in the app's built-in JSON. The expected key comes from a naming rule with a
 * short list of exceptions. The keys gathered on the way are then compared with the JSON in both
 * directions, so a colour added on one side alone makes the test fail.
 */
#include "theme/ColorName.h"

#include "theme/AppJson.h"

#include <QSet>

#include <gtest/gtest.h>

using app::ColorName;

TEST(ColorNameTest, KeysFollowTheirNamesAndCoverTheBuiltInTable)
{
    struct Row
    {
        // A reference to the constant itself, not a copy, so the constants have to outlive the
        // table.
        const QString& key;
        const char* name;
    };
    const Row table[] = {
        {ColorName::white, "white"},
        {ColorName::gray_light, "gray_light"},
        {ColorName::gray_middle, "gray_middle"},
        {ColorName::gray, "gray"},
        {ColorName::gray_dark, "gray_dark"},
        {ColorName::black, "black"},
        {ColorName::primary_light, "primary_light"},
        {ColorName::primary, "primary"},
        {ColorName::primary_dark, "primary_dark"},
        {ColorName::accent_light, "accent_light"},
        {ColorName::accent, "accent"},
        {ColorName::accent_dark, "accent_dark"},
        {ColorName::default_image_bg, "default_image_bg"},
        {ColorName::news_status, "news_status"},
        {ColorName::worktime, "worktime"},
        {ColorName::appbar_font, "appbar_font"},
        {ColorName::drawer_bg, "drawer_bg"},
        {ColorName::drawer_header_font, "drawer_header_font"},
        {ColorName::drawer_title_bg, "drawer_title_bg"},
        {ColorName::drawer_title_font, "drawer_title_font"},
        {ColorName::drawer_renderer_title_font, "drawer_renderer_title_font"},
        {ColorName::drawer_renderer_text_font, "drawer_renderer_text_font"},
        {ColorName::footer_bg, "footer_bg"},
        {ColorName::footer_font, "footer_font"},
        {ColorName::fragment_loyalty_title_font, "fragment_loyalty_title_font"},
        {ColorName::fragment_title_font, "fragment_title_font"},
        {ColorName::fragment_text_font, "fragment_text_font"},
        {ColorName::fragment_panel_title_font, "fragment_panel_title_font"},
        {ColorName::fragment_panel_text_font, "fragment_panel_text_font"},
        {ColorName::price, "price"},
        {ColorName::screen_check_bg, "screen_check_bg"},
        {ColorName::statusbar, "statusbar"},
        {ColorName::statusbar_font, "statusbar_font"},
        {ColorName::tabbar_font, "tabbar_font"},
        {ColorName::tabbar_font_selected, "tabbar_font_selected"},
        {ColorName::tabbar_bottom_font, "tabbar_bottom_font"},
        {ColorName::tabbar_bottom_font_selected, "tabbar_bottom_font_selected"},
        {ColorName::input_prompt, "input_prompt"},
        {ColorName::input_focused, "input_focused"},
        {ColorName::input_error, "input_error"},
        {ColorName::input_font, "input_font"},
    };
    // The keys that do not follow "color_" + name.
    const QHash<QString, QString> exceptions = {
        {"news_status", "colors_news_status"},      {"worktime", "colors_worktime"},
        {"input_prompt", "color_textinput_prompt"}, {"input_focused", "color_textinput_focused"},
        {"input_error", "color_textinput_error"},   {"input_font", "color_textinput_font"},
    };
    QSet<QString> keys;
    for (const Row& row : table) {
        // "white" is not among the exceptions and gives "color_white", while "worktime" is found
        // there and gives "colors_worktime".
        EXPECT_EQ(row.key, exceptions.value(row.name, QStringLiteral("color_") + row.name)) << row.name;
        keys.insert(row.key);
    }
    // A set drops duplicates, so 41 keys from 41 rows also proves that no two constants share a
    // key. A new row needs this number raised.
    EXPECT_EQ(keys.size(), 41);

    const QStringList builtIn = app::AppJson::data().value("colors").toObject().keys();
    // "color_appbar" is the one built-in key that has no constant in the table.
    EXPECT_EQ(QSet<QString>(builtIn.begin(), builtIn.end()) - keys, QSet<QString>({"color_appbar"}));
    // The other direction: each constant must have a built-in value. subtract() changes keys in
    // place, so this has to come after the comparison above.
    EXPECT_TRUE(keys.subtract(QSet<QString>(builtIn.begin(), builtIn.end())).isEmpty());
}
