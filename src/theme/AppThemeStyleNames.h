/*
 * Holds the strings that connect a control to its look and to its font. A name can serve two
 * lookups: the style function registered for it, and the text format that getFontStyle finds under
 * the same string. For buttons, groups and checks a new name therefore needs a constant here and a
 * line in registerButtonStyles, and a font entry if its text is to have its own format. The
 * constants are inline, so all translation units share one object for each name. Two constants
 * with equal strings would share one font cache entry.
 */
#pragma once

#include <QString>

namespace app {

// The app's style names: a control given one of them is styled by the theme's function
// registered for that name and the control's class. AppTheme inherits them.
class AppThemeStyleNames
{
public:
    // Buttons, button groups and checks.
    inline static const QString STYLE_BUTTON_ACCENT = QStringLiteral("style-button-accent");
    // Both app bar names lead to the same base look. This one also tints the icon with the app
    // bar's font colour, so a multicoloured icon needs the cart name instead.
    inline static const QString STYLE_BUTTON_APPBAR = QStringLiteral("style-button-appbar");
    inline static const QString STYLE_BUTTON_APPBAR_CART = QStringLiteral("style-button-appbar-cart");
    // Handed out by the alert button group to its buttons, except the last. It has the same style
    // function as STYLE_BUTTON_GRAY_QUIET but stays a separate name, so the font looked up by name
    // can differ between the two.
    inline static const QString STYLE_BUTTON_ALERT_GRAY = QStringLiteral("style-button-alert-gray");
    // Given to the last button of an alert group. Its style function is the one of
    // STYLE_BUTTON_PRIMARY_QUIET.
    inline static const QString STYLE_BUTTON_ALERT_PRIMARY = QStringLiteral("style-button-alert-primary");
    // For icons only: the style turns the label renderer off, so a label set on such a button is
    // not drawn.
    inline static const QString STYLE_BUTTON_BLACK_QUIET = QStringLiteral("style-button-black-quiet");
    inline static const QString STYLE_BUTTON_CALL_TO_ACTION_PRIMARY =
        QStringLiteral("style-button-call-to-action-primary");
    inline static const QString STYLE_BUTTON_GRAY_QUIET = QStringLiteral("style-button-gray-quiet");
    // The icon is placed above the label, and this is a button style that also sets a disabled
    // text format.
    inline static const QString STYLE_BUTTON_LOYALTY_ADD = QStringLiteral("style-button-loyalty-add");
    // Adding a second style name to such a button costs it its font: ownFontStyle looks a font up
    // only when the control has exactly one name.
    inline static const QString STYLE_BUTTON_PRIMARY = QStringLiteral("style-button-primary");
    inline static const QString STYLE_BUTTON_WHITE = QStringLiteral("style-button-white");
    inline static const QString STYLE_BUTTON_PRIMARY_QUIET = QStringLiteral("style-button-primary-quiet");
    // The same size and paddings as STYLE_BUTTON_QUIET, but the icon is scaled to 0.75 and tinted.
    // Choose the other name for an icon that must keep its colours.
    inline static const QString STYLE_BUTTON_STEPPER = QStringLiteral("style-button-stepper");
    inline static const QString STYLE_BUTTON_QUIET = QStringLiteral("style-button-quiet");
    // Meant for ToggleButton, the class it is registered with; a plain Button with this name does
    // not match that registration. The string is also the font key for the unselected label, read
    // directly and not through the button's own names.
    inline static const QString STYLE_BUTTON_TOGGLE = QStringLiteral("style-button-toggle");
    // Styles the group and, through it, the buttons: the group passes on the two alert button
    // names.
    inline static const QString STYLE_BUTTON_GROUP_ALERT = QStringLiteral("style-button-group-alert");
    // Unlike the alert group, this style gives the buttons no names, so each owner has to name its
    // buttons to get an app look.
    inline static const QString STYLE_BUTTON_GROUP_CHECK_CHANGE =
        QStringLiteral("style-button-group-check-change");
    // Needed only for the radio look. A check without a style name gets the ordinary check
    // pictures from the default style function.
    inline static const QString STYLE_CHECK_AS_RADIO = QStringLiteral("style-check-as-radio");
    inline static const QString STYLE_CHECK_LOYALTY_STEPS = QStringLiteral("style-check-loyalty-steps");
    // App bars, screens, special labels, the horizontal spinner list and tab bars.
    inline static const QString STYLE_APPBAR = QStringLiteral("style-appbar");
    inline static const QString STYLE_APPBAR_SHADOWED = QStringLiteral("style-appbar-shadowed");
    inline static const QString STYLE_LABEL_CAPTION_LINK = QStringLiteral("style-label-caption-link");
    inline static const QString STYLE_LABEL_LARGE_LINK_PRIMARY =
        QStringLiteral("style-label-large-link-primary");
    inline static const QString STYLE_LABEL_HTML = QStringLiteral("style-label-html");
    inline static const QString STYLE_SCREEN = QStringLiteral("style-screen");
    inline static const QString STYLE_SCREEN_SHADOW = QStringLiteral("style-screen-shadow");
    inline static const QString STYLE_SPINNERLIST_HORIZONTAL = QStringLiteral("style-spinnerlist-horizontal");
    inline static const QString STYLE_RENDERER_SPINNERLIST_HORIZONTAL =
        QStringLiteral("style-renderer-spinnerlist-horizontal");
    inline static const QString STYLE_TABBAR_BOTTOM = QStringLiteral("style-tabbar-bottom");
    inline static const QString STYLE_TABBAR_TOP = QStringLiteral("style-tabbar-top");
    // Labels, each with the font of its name. "-opend" is the registered spelling.
    inline static const QString STYLE_INPUT_ERROR = QStringLiteral("style-input-error");
    inline static const QString STYLE_INPUT_MARK = QStringLiteral("style-input-mark");
    inline static const QString STYLE_INPUT_PHONE_CODE = QStringLiteral("style-input-phone-code");
    inline static const QString STYLE_INPUT_PROMPT = QStringLiteral("style-input-prompt");
    inline static const QString STYLE_INPUT_PROMPT_ERROR = QStringLiteral("style-input-prompt-error");
    inline static const QString STYLE_INPUT_PROMPT_FOCUSED = QStringLiteral("style-input-prompt-focused");
    inline static const QString STYLE_LABEL_APPBAR = QStringLiteral("style-label-appbar");
    inline static const QString STYLE_LABEL_APPBAR_PRICE = QStringLiteral("style-label-appbar-price");
    inline static const QString STYLE_LABEL_APPBAR_AMOUNT = QStringLiteral("style-label-appbar-amount");
    inline static const QString STYLE_LABEL_BUSY_LOADER = QStringLiteral("style-label-busy-loader");
    inline static const QString STYLE_LABEL_CAPTION = QStringLiteral("style-label-caption");
    inline static const QString STYLE_LABEL_CAPTION_GRAY = QStringLiteral("style-label-caption-gray");
    inline static const QString STYLE_LABEL_DRAWER_HEADER = QStringLiteral("style-label-drawer-header");
    inline static const QString STYLE_LABEL_DRAWER_TEXT = QStringLiteral("style-label-drawer-text");
    inline static const QString STYLE_LABEL_DRAWER_TITLE = QStringLiteral("style-label-drawer-title");
    inline static const QString STYLE_LABEL_LARGE_MIDDLE_CENTER_CLOSED =
        QStringLiteral("style-label-large-middle-center-closed");
    // The constant and its string are spelled differently. Correcting the string alone would break
    // the match with a font entry or registration under the old spelling, so use the constant
    // rather than typing the text.
    inline static const QString STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED =
        QStringLiteral("style-label-large-middle-center-opend");
    inline static const QString STYLE_LABEL_EXTRA_BOLD = QStringLiteral("style-label-extra-bold");
    inline static const QString STYLE_LABEL_EXTRA_BOLD_LOYALTY =
        QStringLiteral("style-label-extra-bold-loyalty");
    // The first lookup of a name asks the font table and stores the result; later ones return the
    // same cached format until initializeFonts clears the cache. A name without a format is not
    // stored, so it is asked for again each time.
    inline static const QString STYLE_LABEL_LARGE = QStringLiteral("style-label-large");
    inline static const QString STYLE_LABEL_LARGE_BOLD = QStringLiteral("style-label-large-bold");
    inline static const QString STYLE_LABEL_LARGE_GRAY = QStringLiteral("style-label-large-gray");
    inline static const QString STYLE_LABEL_LARGE_CENTER = QStringLiteral("style-label-large-center");
    inline static const QString STYLE_LABEL_LARGE_CENTER_GRAY =
        QStringLiteral("style-label-large-center-gray");
    inline static const QString STYLE_LABEL_LARGE_CENTER_WHITE =
        QStringLiteral("style-label-large-center-white");
    inline static const QString STYLE_LABEL_LARGE_PRIMARY = QStringLiteral("style-label-large-primary");
    inline static const QString STYLE_LABEL_FRAGMENT_TITLE = QStringLiteral("style-label-fragment-title");
    inline static const QString STYLE_LABEL_FRAGMENT_TITLE_CENTER =
        QStringLiteral("style-label-fragment-title-center");
    // Also the font of check labels: setCheckIconStyles looks it up for all the check looks.
    // Changing the format behind this name changes checks along with labels.
    inline static const QString STYLE_LABEL_REGULAR = QStringLiteral("style-label-regular");
    inline static const QString STYLE_LABEL_REGULAR_BOLD = QStringLiteral("style-label-regular-bold");
    inline static const QString STYLE_LABEL_REGULAR_CENTER = QStringLiteral("style-label-regular-center");
    inline static const QString STYLE_LABEL_REGULAR_GRAY = QStringLiteral("style-label-regular-gray");
    inline static const QString STYLE_LABEL_REGULAR_GRAY_CENTER =
        QStringLiteral("style-label-regular-gray-center");
    inline static const QString STYLE_LABEL_REGULAR_GRAY_DARK =
        QStringLiteral("style-label-regular-gray-dark");
    // Suffixes are not split off by getFontStyle. The whole string is the cache key, so this name
    // has an entry separate from "style-label-regular" and "style-label-regular-gray", and a
    // change to one cached format does not reach the others.
    inline static const QString STYLE_LABEL_REGULAR_GRAY_MIDDLE =
        QStringLiteral("style-label-regular-gray-middle");
    inline static const QString STYLE_LABEL_REGULAR_MIDDLE = QStringLiteral("style-label-regular-middle");
    inline static const QString STYLE_LABEL_REGULAR_MIDDLE_CENTER =
        QStringLiteral("style-label-regular-middle-center");
    inline static const QString STYLE_LABEL_REGULAR_PRICE = QStringLiteral("style-label-regular-price");
    inline static const QString STYLE_LABEL_REGULAR_PRIMARY = QStringLiteral("style-label-regular-primary");
    inline static const QString STYLE_LABEL_REGULAR_PRIMARY_BOLD =
        QStringLiteral("style-label-regular-primary-bold");
    inline static const QString STYLE_LABEL_REGULAR_WHITE = QStringLiteral("style-label-regular-white");
    inline static const QString STYLE_LABEL_REGULAR_WHITE_MIDDLE =
        QStringLiteral("style-label-regular-white-middle");
    inline static const QString STYLE_LABEL_REGULAR_WHITE_MIDDLE_CENTER =
        QStringLiteral("style-label-regular-white-middle-center");
    inline static const QString STYLE_LABEL_STEPPER = QStringLiteral("style-label-stepper");
    inline static const QString STYLE_LABEL_TITLE = QStringLiteral("style-label-title");
    inline static const QString STYLE_LABEL_TITLE_BOLD = QStringLiteral("style-label-title-bold");
    inline static const QString STYLE_LABEL_TITLE_BOLD_MIDDLE =
        QStringLiteral("style-label-title-bold-middle");
    inline static const QString STYLE_LABEL_TITLE_CENTER = QStringLiteral("style-label-title-center");
    inline static const QString STYLE_LABEL_TITLE_CENTER_GRAY =
        QStringLiteral("style-label-title-center-gray");
    inline static const QString STYLE_LABEL_TITLE_PRIMARY = QStringLiteral("style-label-title-primary");
    inline static const QString STYLE_LABEL_TITLE_PRIMARY_BOLD =
        QStringLiteral("style-label-title-primary-bold");
    inline static const QString STYLE_LABEL_TITLE_WHITE_CENTER =
        QStringLiteral("style-label-title-white-center");
    inline static const QString STYLE_LABEL_TOAST = QStringLiteral("style-label-toast");
    inline static const QString STYLE_TAB = QStringLiteral("style-tab");
    inline static const QString STYLE_TAB_SELECTED = QStringLiteral("style-tab-selected");

protected:
    // Tabs of a bottom tab bar (which names them itself), and names that only key fonts.
    inline static const QString STYLE_TAB_BOTTOM = QStringLiteral("style-tab-bottom");
    // Has no style function in registerButtonStyles. setButtonToggleStyles reads it for the
    // selected label's format, next to STYLE_BUTTON_TOGGLE for the unselected one; without a font
    // entry the selected format is left unset.
    inline static const QString STYLE_BUTTON_TOGGLE_SELECTED = QStringLiteral("style-button-toggle-selected");
    inline static const QString STYLE_INPUT = QStringLiteral("style-input");
    inline static const QString STYLE_TAB_BOTTOM_SELECTED = QStringLiteral("style-tab-bottom-selected");
};

} // namespace app
