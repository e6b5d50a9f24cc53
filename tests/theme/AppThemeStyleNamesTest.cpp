/*
 * Checks AppTheme's style-name constants against two rules: a constant's text is its own name in
 * lower case with hyphens, and just the names marked FONT have a row in FontTable. Both tests walk
 * the hand-written table that StyleNames::all() returns, so a constant takes part once it has a
 * row there. No theme is built and no state is shared. A new constant needs a row with the right
 * mark, and the expected totals, 89 names and 67 with a font, move with it.
 */
#include "theme/AppTheme.h"

#include "theme/FontTable.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The theme's names, its private ones included.
struct StyleNames : app::AppTheme
{
    // The expected answer of FontTable::format() for a name: FONT if it has a row there, NO_FONT
    // if the lookup must come back empty. The prefix does not decide it: STYLE_LABEL_HTML is
    // marked NO_FONT, while STYLE_BUTTON_ACCENT and STYLE_TAB are marked FONT.
    enum Font
    {
        NO_FONT,
        FONT
    };
    struct Name
    {
        const char* constant;
        QString text;
        Font font;
    };
    // Being a member of a type derived from AppTheme, this function can use the constants
    // unqualified, protected ones as well. It is static, so reading the table needs no theme
    // object.
    static std::vector<Name> all()
    {
// One argument gives both the identifier as a string, through #constant, and the constant's value.
// ROW(STYLE_TAB, FONT) becomes Name{"STYLE_TAB", STYLE_TAB, FONT}, so the spelling under test
// cannot drift from the constant it belongs to.
#define ROW(constant, font)                                                                                  \
    Name                                                                                                     \
    {                                                                                                        \
#constant, constant, font                                                                            \
    }
        return {
            ROW(STYLE_BUTTON_ACCENT, FONT),
            ROW(STYLE_BUTTON_APPBAR, NO_FONT),
            ROW(STYLE_BUTTON_APPBAR_CART, NO_FONT),
            ROW(STYLE_BUTTON_ALERT_GRAY, FONT),
            ROW(STYLE_BUTTON_ALERT_PRIMARY, FONT),
            ROW(STYLE_BUTTON_BLACK_QUIET, NO_FONT),
            ROW(STYLE_BUTTON_CALL_TO_ACTION_PRIMARY, NO_FONT),
            ROW(STYLE_BUTTON_GRAY_QUIET, FONT),
            ROW(STYLE_BUTTON_LOYALTY_ADD, FONT),
            ROW(STYLE_BUTTON_PRIMARY, FONT),
            ROW(STYLE_BUTTON_WHITE, NO_FONT),
            ROW(STYLE_BUTTON_PRIMARY_QUIET, FONT),
            ROW(STYLE_BUTTON_STEPPER, NO_FONT),
            ROW(STYLE_BUTTON_QUIET, NO_FONT),
            ROW(STYLE_BUTTON_TOGGLE, FONT),
            ROW(STYLE_BUTTON_GROUP_ALERT, NO_FONT),
            ROW(STYLE_BUTTON_GROUP_CHECK_CHANGE, NO_FONT),
            ROW(STYLE_CHECK_AS_RADIO, NO_FONT),
            ROW(STYLE_CHECK_LOYALTY_STEPS, NO_FONT),
            ROW(STYLE_APPBAR, NO_FONT),
            ROW(STYLE_APPBAR_SHADOWED, NO_FONT),
            ROW(STYLE_LABEL_CAPTION_LINK, FONT),
            ROW(STYLE_LABEL_LARGE_LINK_PRIMARY, FONT),
            ROW(STYLE_LABEL_HTML, NO_FONT),
            ROW(STYLE_SCREEN, NO_FONT),
            ROW(STYLE_SCREEN_SHADOW, NO_FONT),
            ROW(STYLE_SPINNERLIST_HORIZONTAL, NO_FONT),
            ROW(STYLE_RENDERER_SPINNERLIST_HORIZONTAL, NO_FONT),
            ROW(STYLE_TABBAR_BOTTOM, NO_FONT),
            ROW(STYLE_TABBAR_TOP, NO_FONT),
            ROW(STYLE_INPUT_ERROR, FONT),
            ROW(STYLE_INPUT_MARK, FONT),
            ROW(STYLE_INPUT_PHONE_CODE, FONT),
            ROW(STYLE_INPUT_PROMPT, FONT),
            ROW(STYLE_INPUT_PROMPT_ERROR, FONT),
            ROW(STYLE_INPUT_PROMPT_FOCUSED, FONT),
            ROW(STYLE_LABEL_APPBAR, FONT),
            ROW(STYLE_LABEL_APPBAR_PRICE, FONT),
            ROW(STYLE_LABEL_APPBAR_AMOUNT, FONT),
            ROW(STYLE_LABEL_BUSY_LOADER, FONT),
            ROW(STYLE_LABEL_CAPTION, FONT),
            ROW(STYLE_LABEL_CAPTION_GRAY, FONT),
            ROW(STYLE_LABEL_DRAWER_HEADER, FONT),
            ROW(STYLE_LABEL_DRAWER_TEXT, FONT),
            ROW(STYLE_LABEL_DRAWER_TITLE, FONT),
            ROW(STYLE_LABEL_LARGE_MIDDLE_CENTER_CLOSED, FONT),
            ROW(STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED, FONT),
            ROW(STYLE_LABEL_EXTRA_BOLD, FONT),
            ROW(STYLE_LABEL_EXTRA_BOLD_LOYALTY, FONT),
            ROW(STYLE_LABEL_LARGE, FONT),
            ROW(STYLE_LABEL_LARGE_BOLD, FONT),
            ROW(STYLE_LABEL_LARGE_GRAY, FONT),
            ROW(STYLE_LABEL_LARGE_CENTER, FONT),
            ROW(STYLE_LABEL_LARGE_CENTER_GRAY, FONT),
            ROW(STYLE_LABEL_LARGE_CENTER_WHITE, FONT),
            ROW(STYLE_LABEL_LARGE_PRIMARY, FONT),
            ROW(STYLE_LABEL_FRAGMENT_TITLE, FONT),
            ROW(STYLE_LABEL_FRAGMENT_TITLE_CENTER, FONT),
            ROW(STYLE_LABEL_REGULAR, FONT),
            ROW(STYLE_LABEL_REGULAR_BOLD, FONT),
            ROW(STYLE_LABEL_REGULAR_CENTER, FONT),
            ROW(STYLE_LABEL_REGULAR_GRAY, FONT),
            ROW(STYLE_LABEL_REGULAR_GRAY_CENTER, FONT),
            ROW(STYLE_LABEL_REGULAR_GRAY_DARK, FONT),
            ROW(STYLE_LABEL_REGULAR_GRAY_MIDDLE, FONT),
            ROW(STYLE_LABEL_REGULAR_MIDDLE, FONT),
            ROW(STYLE_LABEL_REGULAR_MIDDLE_CENTER, FONT),
            ROW(STYLE_LABEL_REGULAR_PRICE, FONT),
            ROW(STYLE_LABEL_REGULAR_PRIMARY, FONT),
            ROW(STYLE_LABEL_REGULAR_PRIMARY_BOLD, FONT),
            ROW(STYLE_LABEL_REGULAR_WHITE, FONT),
            ROW(STYLE_LABEL_REGULAR_WHITE_MIDDLE, FONT),
            ROW(STYLE_LABEL_REGULAR_WHITE_MIDDLE_CENTER, FONT),
            ROW(STYLE_LABEL_STEPPER, FONT),
            ROW(STYLE_LABEL_TITLE, FONT),
            ROW(STYLE_LABEL_TITLE_BOLD, FONT),
            ROW(STYLE_LABEL_TITLE_BOLD_MIDDLE, FONT),
            ROW(STYLE_LABEL_TITLE_CENTER, FONT),
            ROW(STYLE_LABEL_TITLE_CENTER_GRAY, FONT),
            ROW(STYLE_LABEL_TITLE_PRIMARY, FONT),
            ROW(STYLE_LABEL_TITLE_PRIMARY_BOLD, FONT),
            ROW(STYLE_LABEL_TITLE_WHITE_CENTER, FONT),
            ROW(STYLE_LABEL_TOAST, FONT),
            ROW(STYLE_TAB, FONT),
            ROW(STYLE_TAB_SELECTED, FONT),
            ROW(STYLE_TAB_BOTTOM, NO_FONT),
            ROW(STYLE_BUTTON_TOGGLE_SELECTED, FONT),
            ROW(STYLE_INPUT, FONT),
            ROW(STYLE_TAB_BOTTOM_SELECTED, NO_FONT),
        };
#undef ROW
    }
};

// STYLE_LABEL_REGULAR_GRAY is "style-label-regular-gray".
QString textOfConstant(const char* constant)
{
    // C++ identifiers here are plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(constant).toLower().replace('_', '-');
}

} // namespace

TEST(AppThemeStyleNamesTest, EachTextFollowsItsConstantsNameAndIsUnique)
{
    const std::vector<StyleNames::Name> names = StyleNames::all();
    // Pins the table's length, so that a row dropped by accident shows here and the size of the
    // set below has a fixed number to be compared with.
    EXPECT_EQ(names.size(), 89u);
    QSet<QString> texts;
    for (const StyleNames::Name& name : names) {
        texts.insert(name.text);
        // The one text that does not follow from its constant. The branch checks that it belongs
        // to this constant, so no other one can use the exception.
        if (name.text == "style-label-large-middle-center-opend")
            EXPECT_STREQ(name.constant, "STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED")
                << "the registered spelling";
        else
            EXPECT_EQ(name.text, textOfConstant(name.constant));
    }
    // A set keeps equal texts once: two constants sharing a text would leave 88 entries although
    // the table has 89 rows.
    EXPECT_EQ(texts.size(), 89);
}

TEST(AppThemeStyleNamesTest, LabelNamesAndFontKeysHaveAFontRow)
{
    // Counts the names that do have a row. With 67 of the 89 expected, 22 names are left without a
    // font.
    int fonts = 0;
    for (const StyleNames::Name& name : StyleNames::all()) {
        const bool hasRow = app::FontTable::format(name.text).has_value();
        // Comparing two booleans fails in both directions: for a FONT name without a row and for a
        // NO_FONT name that has one.
        EXPECT_EQ(hasRow, name.font == StyleNames::FONT) << qPrintable(name.text);
        // A bool adds as 0 or 1.
        fonts += hasRow;
    }
    // Every row of the font table has its constant.
    EXPECT_EQ(fonts, 67);
}
