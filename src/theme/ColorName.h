/*
 * Holds the strings by which colours are looked up, as constants shared by the whole program. Code
 * names a constant instead of typing the key, so a misspelt name fails to compile, while a change
 * to the string itself passes the compiler unnoticed.
 */
#pragma once

#include <QString>

namespace app {

// The keys of the colour table (AppTheme::colors). A key is "color_" and the
// constant's name, but for the two list keys and the text-input colours.
class ColorName
{
public:
    // Deleted because the class serves only as a scope: ColorName::white is read without an
    // object.
    ColorName() = delete;

    // QStringLiteral lays out the text at compile time, so copying a key allocates nothing, and
    // inline gives one object however many sources include the header.
    inline static const QString white = QStringLiteral("color_white");
    inline static const QString gray_light = QStringLiteral("color_gray_light");
    inline static const QString gray_middle = QStringLiteral("color_gray_middle");
    inline static const QString gray = QStringLiteral("color_gray");
    inline static const QString gray_dark = QStringLiteral("color_gray_dark");
    inline static const QString black = QStringLiteral("color_black");
    // The plain key is the beginning of its light and dark variants: color_primary also starts
    // color_primary_light. Compare keys whole, and mind this in a search and replace.
    inline static const QString primary_light = QStringLiteral("color_primary_light");
    inline static const QString primary = QStringLiteral("color_primary");
    inline static const QString primary_dark = QStringLiteral("color_primary_dark");
    inline static const QString accent_light = QStringLiteral("color_accent_light");
    inline static const QString accent = QStringLiteral("color_accent");
    inline static const QString accent_dark = QStringLiteral("color_accent_dark");
    inline static const QString default_image_bg = QStringLiteral("color_default_image_bg");
    // Lists of colours, read by index: news badge by news state (not started, running,
    // ending within six hours, ended) and work time (open, closed).
    inline static const QString news_status = QStringLiteral("colors_news_status");
    // The prefix is colors_, not color_, as for news_status: the value is a list, so this key does
    // not fit where a single colour is read.
    inline static const QString worktime = QStringLiteral("colors_worktime");
    inline static const QString appbar_font = QStringLiteral("color_appbar_font");
    inline static const QString drawer_bg = QStringLiteral("color_drawer_bg");
    inline static const QString drawer_header_font = QStringLiteral("color_drawer_header_font");
    // Differs from the next key only in its suffix, _bg against _font. Both are plain QStrings, so
    // swapping them compiles.
    inline static const QString drawer_title_bg = QStringLiteral("color_drawer_title_bg");
    inline static const QString drawer_title_font = QStringLiteral("color_drawer_title_font");
    inline static const QString drawer_renderer_title_font =
        QStringLiteral("color_drawer_renderer_title_font");
    inline static const QString drawer_renderer_text_font = QStringLiteral("color_drawer_renderer_text_font");
    inline static const QString footer_bg = QStringLiteral("color_footer_bg");
    inline static const QString footer_font = QStringLiteral("color_footer_font");
    // A key apart from fragment_title_font: a lookup by one does not find the entry of the other.
    inline static const QString fragment_loyalty_title_font =
        QStringLiteral("color_fragment_loyalty_title_font");
    inline static const QString fragment_title_font = QStringLiteral("color_fragment_title_font");
    inline static const QString fragment_text_font = QStringLiteral("color_fragment_text_font");
    inline static const QString fragment_panel_title_font = QStringLiteral("color_fragment_panel_title_font");
    inline static const QString fragment_panel_text_font = QStringLiteral("color_fragment_panel_text_font");
    inline static const QString price = QStringLiteral("color_price");
    inline static const QString screen_check_bg = QStringLiteral("color_screen_check_bg");
    inline static const QString statusbar = QStringLiteral("color_statusbar");
    inline static const QString statusbar_font = QStringLiteral("color_statusbar_font");
    inline static const QString tabbar_font = QStringLiteral("color_tabbar_font");
    inline static const QString tabbar_font_selected = QStringLiteral("color_tabbar_font_selected");
    // The bottom bar has its own plain and selected pair, separate from the two tabbar_font keys
    // above.
    inline static const QString tabbar_bottom_font = QStringLiteral("color_tabbar_bottom_font");
    inline static const QString tabbar_bottom_font_selected =
        QStringLiteral("color_tabbar_bottom_font_selected");
    // In this group the string says textinput where the constant says input: input_error holds
    // color_textinput_error, so a key put together from the constant's name, color_input_error,
    // would not match.
    inline static const QString input_prompt = QStringLiteral("color_textinput_prompt");
    inline static const QString input_focused = QStringLiteral("color_textinput_focused");
    inline static const QString input_error = QStringLiteral("color_textinput_error");
    inline static const QString input_font = QStringLiteral("color_textinput_font");
};

} // namespace app
