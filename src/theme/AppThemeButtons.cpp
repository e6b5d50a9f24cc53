/*
 * Gives buttons, button groups and checks their look by tying style names to functions that set
 * skins, sizes, paddings, fonts, icons and ripples. registerButtonStyles makes the ties; the
 * functions run later, on a control being styled, and read that control as it is at that moment.
 * Several button functions call a shared helper first, for the filled, app bar or quiet look, and
 * then set what differs. Fonts come from getFontStyle as pointers into a cache that
 * initializeFonts clears, so they are dereferenced at once and not kept. The check styles differ
 * in their icon pictures and share the remaining setup.
 */
#include "theme/AppTheme.h"

#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using platform::Button;
using platform::ControlState;
using platform::FadeSkin;
using platform::RippleKind;
using platform::Texture;

namespace {

// Scale-9 centre as x, y, width, height: the part from 8 to 9 across and 7 to 9 down stretches,
// while the corners around it keep their size.
const QRectF FILLED_GRID(8, 7, 1, 2);
// On a skin 50 wide the one-unit centre is exactly in the middle: 24.5 + 1 + 24.5 = 50.
const QRectF ACTION_GRID(24.5, 23, 1, 1);
constexpr qreal GAP = 10;
// Labels of filled and toggle buttons sit this much above their laid-out place.
constexpr qreal LABEL_UP = 3;
constexpr qreal SIDE_PADDING = 16;
constexpr qreal ICON_SIDE_PADDING = 10;
constexpr qreal APPBAR_BUTTON_HEIGHT = 48;

// Builds a new skin on each call, so no two buttons share one; the callers hand it to
// setDefaultSkin. An empty texture stands for a state without a picture of its own, which is also
// what a left-out disabled argument gives.
FadeSkin* skin(const Texture& up, const Texture& down, const Texture& disabled = Texture())
{
    auto* skin = new FadeSkin(up);
    skin->setTextureForState(ControlState::Down, down);
    skin->setTextureForState(ControlState::Disabled, disabled);
    return skin;
}

// Pushes icon and label as far apart as the button allows, with 10 as the least distance when the
// button is narrow.
void setWidestGap(Button* button)
{
    button->setGap(Button::GAP_WIDEST);
    button->setMinGap(GAP);
}

void setSidePaddings(Button* button, qreal left, qreal right)
{
    button->setPaddingLeft(left);
    button->setPaddingRight(right);
}

// False for a button without an icon, whatever its icon position says. The answer holds for the
// moment of styling, so an icon set afterwards does not change paddings that were chosen with it.
bool hasIconAt(const Button* button, Button::IconPosition position)
{
    return button->defaultIcon() && button->iconPosition() == position;
}

} // namespace

void AppTheme::registerButtonStyles()
{
    registerStyle<Button>(STYLE_BUTTON_ACCENT, &AppTheme::setButtonAccentStyles);
    registerStyle<Button>(STYLE_BUTTON_APPBAR, &AppTheme::setButtonAppbarStyles);
    registerStyle<Button>(STYLE_BUTTON_APPBAR_CART, &AppTheme::setCartButtonAppbarStyles);
    // The two alert names share their functions with the gray and primary quiet names. A change to
    // either function therefore shows in dialogs as well as on the buttons that use the quiet
    // names directly.
    registerStyle<Button>(STYLE_BUTTON_ALERT_GRAY, &AppTheme::setButtonGrayQuietStyles);
    registerStyle<Button>(STYLE_BUTTON_ALERT_PRIMARY, &AppTheme::setButtonPrimaryQuietStyles);
    registerStyle<Button>(STYLE_BUTTON_BLACK_QUIET, &AppTheme::setButtonBlackQuietStyles);
    registerStyle<Button>(STYLE_BUTTON_CALL_TO_ACTION_PRIMARY, &AppTheme::setButtonCallToActionPrimaryStyles);
    registerStyle<Button>(STYLE_BUTTON_GRAY_QUIET, &AppTheme::setButtonGrayQuietStyles);
    registerStyle<Button>(STYLE_BUTTON_LOYALTY_ADD, &AppTheme::setButtonLoayltyAddStyles);
    registerStyle<Button>(STYLE_BUTTON_PRIMARY, &AppTheme::setButtonPrimaryStyles);
    registerStyle<Button>(STYLE_BUTTON_WHITE, &AppTheme::setButtonWhiteStyles);
    registerStyle<Button>(STYLE_BUTTON_PRIMARY_QUIET, &AppTheme::setButtonPrimaryQuietStyles);
    registerStyle<Button>(STYLE_BUTTON_STEPPER, &AppTheme::setButtonStepperStyles);
    registerStyle<Button>(STYLE_BUTTON_QUIET, &AppTheme::setButtonQuietStyles);
    // Registered for ToggleButton, not Button, since the function needs the selected text format
    // that it sets there.
    registerStyle<platform::ToggleButton>(STYLE_BUTTON_TOGGLE, &AppTheme::setButtonToggleStyles);
    registerStyle<platform::ButtonGroup>(STYLE_BUTTON_GROUP_ALERT, &AppTheme::setButtonGroupAlertStyles);
    registerStyle<platform::ButtonGroup>(STYLE_BUTTON_GROUP_CHECK_CHANGE,
                                         &AppTheme::setButtonGroupCheckChangeStyles);
    registerStyle<platform::Check>(STYLE_CHECK_AS_RADIO, &AppTheme::setCheckAsRadioStyles);
    registerStyle<platform::Check>(STYLE_CHECK_LOYALTY_STEPS, &AppTheme::setCheckLoyaltyStepsStyles);
    // Checks without a registered name get this look. The lambda holds the theme's bare pointer,
    // so the theme has to live as long as the style provider may call it.
    styleProvider<platform::Check>().setDefaultStyleFunction<platform::Check>(
        [this](platform::Check* check) { setCheckStyles(check); });
}

// Common base of the accent and primary looks. It fixes the height but leaves the width open, so
// callers add side paddings, and the accent one a minimum width too.
void AppTheme::setFilledButtonStyles(Button* button, const Texture& up, const Texture& down,
                                     const Texture& disabled)
{
    FadeSkin* background = skin(up, down, disabled);
    background->setScale9Grid(FILLED_GRID);
    background->setSize(39, 40);
    button->setDefaultSkin(background);
    button->setHeight(HEIGHT_BUTTON);
    setWidestGap(button);
    // Negative y is up, so the label moves 3 towards the top edge.
    button->setLabelOffset(0, -LABEL_UP);
    // Only a button with exactly one style name gets a font here. With two names, or a name the
    // font table does not know, ownFontStyle returns null and the text format stays as it was.
    if (const platform::TextFormat* font = ownFontStyle(button))
        button->setTextFormat(*font);
    button->setIconScale(1);
    addRipple(button, RippleKind::Button);
}

void AppTheme::setButtonAccentStyles(Button* button)
{
    const platform::KitTextures& t = textures();
    setFilledButtonStyles(button, t.buttonAccentUp, t.buttonAccentDown, t.buttonAccentDisabled);
    button->setMinWidth(MIN_WIDTH_BUTTON);
    // The side that carries the icon gets the smaller padding. An icon at the left gives 10 left
    // and 16 right; an icon at the top, or no icon, gives 16 on both sides.
    setSidePaddings(button, hasIconAt(button, Button::IconPosition::Left) ? ICON_SIDE_PADDING : SIDE_PADDING,
                    hasIconAt(button, Button::IconPosition::Right) ? ICON_SIDE_PADDING : SIDE_PADDING);
}

void AppTheme::setButtonPrimaryStyles(Button* button)
{
    const platform::KitTextures& t = textures();
    setFilledButtonStyles(button, t.buttonPrimaryUp, t.buttonPrimaryDown, t.buttonPrimaryDisabled);
    setSidePaddings(button, SIDE_PADDING, SIDE_PADDING);
}

// A 40 by 40 button with an icon and no label. It does not use setFilledButtonStyles, which would
// also set the label's font and offset, but it shares the same grid and ripple.
void AppTheme::setButtonWhiteStyles(Button* button)
{
    FadeSkin* background = skin(Assets::buttonWhiteUpTexture, Assets::buttonWhiteDownTexture);
    background->setScale9Grid(FILLED_GRID);
    background->setSize(40, 40);
    button->setDefaultSkin(background);
    button->setSize(40, 40);
    button->setHasLabelTextRenderer(false);
    button->setIconScale(1);
    button->setIconTint(color(ColorName::black));
    addRipple(button, RippleKind::Button);
}

// Shared by both app bar looks. It leaves the icon tint alone, so each caller decides whether to
// recolour the icon.
void AppTheme::setAppbarButtonStyles(Button* button)
{
    FadeSkin* background = skin(Texture(), Assets::buttonHeaderQuietDownTexture);
    background->setSize(MIN_WIDTH_BUTTON, APPBAR_BUTTON_HEIGHT);
    // Only the width has a floor. The zero height lets the skin become lower than its initial 48
    // when the button is made lower.
    background->setMinimumSize(QSizeF(MIN_WIDTH_BUTTON, 0));
    background->setFadeOutEaseOut(true);
    button->setDefaultSkin(background);
    button->setSize(MIN_WIDTH_BUTTON, APPBAR_BUTTON_HEIGHT);
    button->setPaddingTop(0);
    setSidePaddings(button, 10, 10);
    button->setHasLabelTextRenderer(false);
    button->setIconScale(1);
    addRipple(button, RippleKind::HeaderIcon);
}

void AppTheme::setButtonAppbarStyles(Button* button)
{
    setAppbarButtonStyles(button);
    button->setIconTint(color(ColorName::appbar_font));
}

void AppTheme::setCartButtonAppbarStyles(Button* button)
{
    // The cart icon keeps its own colours.
    setAppbarButtonStyles(button);
}

// The reverse of the quiet looks below: the picture is there at rest and the pressed state has
// none of its own, so the ripple marks the press.
void AppTheme::setButtonBlackQuietStyles(Button* button)
{
    FadeSkin* background = skin(Assets::buttonBlackUpTexture, Texture());
    background->setSize(40, 40);
    button->setDefaultSkin(background);
    button->setSize(40, 40);
    setWidestGap(button);
    setSidePaddings(button, 20, 20);
    button->setHasLabelTextRenderer(false);
    button->setIconScale(1);
    addRipple(button, RippleKind::ListItem);
}

void AppTheme::setButtonCallToActionPrimaryStyles(Button* button)
{
    const platform::KitTextures& t = textures();
    FadeSkin* background = skin(t.buttonCallToActionPrimaryUp, t.buttonCallToActionPrimaryDown,
                                t.buttonCallToActionPrimaryDisabled);
    background->setScale9Grid(ACTION_GRID);
    background->setSize(50, 50);
    button->setDefaultSkin(background);
    // Smaller than the picture is drawn for.
    button->setSize(40, 40);
    // The limit is the skin's own height: an owner may enlarge the button from 40 up to 50, but
    // not beyond.
    button->setMaxHeight(50);
    button->setPadding(0);
    button->setIconPosition(Button::IconPosition::Top);
    button->setIconOffset(0, -1);
    button->setHasLabelTextRenderer(false);
    // Drawn at three quarters, so an icon 32 wide takes 24 of the button's 40.
    button->setIconScale(0.75);
    button->setIconTint(color(ColorName::white));
    addRipple(button, RippleKind::ActionButton);
}

// A quiet button shows only its pressed picture, over the quiet grid.
void AppTheme::setQuietButtonStyles(Button* button, const Texture& down, const QSizeF& skinSize,
                                    bool minimumSkin)
{
    // The up texture is empty on purpose: at rest nothing is drawn behind the icon and label.
    FadeSkin* background = skin(Texture(), down);
    background->setScale9Grid(sgButtonQuiet);
    background->setSize(skinSize.width(), skinSize.height());
    // Makes the initial size a lower bound as well. The callers that set no button height pass
    // true; the text buttons set theirs and pass false.
    if (minimumSkin)
        background->setMinimumSize(skinSize);
    button->setDefaultSkin(background);
}

// The text buttons of dialogs and rows: 40 high, label and icon pushed apart.
void AppTheme::setQuietTextButtonStyles(Button* button, const Texture& down, qreal iconScale,
                                        RippleKind ripple)
{
    // The skin goes in first, at 37 by 40, and the button's own height and minimum width follow.
    setQuietButtonStyles(button, down, QSizeF(37, 40), false);
    button->setHeight(HEIGHT_BUTTON_QUIET);
    button->setMinWidth(MIN_WIDTH_BUTTON);
    setWidestGap(button);
    setSidePaddings(button, 8, 8);
    if (const platform::TextFormat* font = ownFontStyle(button))
        button->setTextFormat(*font);
    button->setIconScale(iconScale);
    // Both the gray and the primary variant tint the icon with the primary colour; they differ in
    // pressed picture, icon scale and ripple.
    button->setIconTint(color(ColorName::primary));
    addRipple(button, ripple);
}

void AppTheme::setButtonGrayQuietStyles(Button* button)
{
    setQuietTextButtonStyles(button, Assets::buttonGrayQuietDownTexture, 1, RippleKind::ListItem);
}

void AppTheme::setButtonPrimaryQuietStyles(Button* button)
{
    setQuietTextButtonStyles(button, textures().buttonPrimaryQuietDown, 0.75, RippleKind::PrimaryQuiet);
}

// Icon above label, with 20 of padding all round. The padding alone takes 40 in each direction,
// more than the 37 by 37 minimum of the skin.
void AppTheme::setButtonLoayltyAddStyles(Button* button)
{
    setQuietButtonStyles(button, Assets::buttonGrayQuietDownTexture, QSizeF(37, 37), true);
    setWidestGap(button);
    button->setPadding(20);
    button->setLabelOffset(0, -LABEL_UP);
    if (const platform::TextFormat* font = ownFontStyle(button))
        button->setTextFormat(*font);
    // The only button whose label changes when disabled.
    button->setDisabledTextFormat(textFormats().disabledPrimary);
    button->setIconPosition(Button::IconPosition::Top);
    button->setIconScale(1);
    button->setIconTint(color(ColorName::primary));
    addRipple(button, RippleKind::PrimaryQuiet);
}

// Differs from setButtonQuietStyles only in the icon: this one scales it to 0.75 and tints it.
// Keep the two in step when changing size or paddings.
void AppTheme::setButtonStepperStyles(Button* button)
{
    setQuietButtonStyles(button, textures().buttonPrimaryQuietDown, QSizeF(37, 40), true);
    button->setMinWidth(MIN_WIDTH_BUTTON);
    setSidePaddings(button, 4, 4);
    button->setHasLabelTextRenderer(false);
    button->setIconScale(0.75);
    button->setIconTint(color(ColorName::primary));
    addRipple(button, RippleKind::PrimaryQuiet);
}

void AppTheme::setButtonQuietStyles(Button* button)
{
    // The icon is shown as it is given.
    setQuietButtonStyles(button, textures().buttonPrimaryQuietDown, QSizeF(37, 40), true);
    button->setMinWidth(MIN_WIDTH_BUTTON);
    setSidePaddings(button, 4, 4);
    button->setHasLabelTextRenderer(false);
    addRipple(button, RippleKind::PrimaryQuiet);
}

void AppTheme::setButtonToggleStyles(platform::ToggleButton* button)
{
    const Texture& up = Assets::buttonToggleUpTexture;
    const Texture& selected = Assets::buttonToggleDownTexture;
    // Built directly because skin() fills the plain down and disabled states, while a toggle needs
    // pictures for its selected states.
    auto* background = new FadeSkin(up);
    background->setTextureForState(ControlState::UpAndSelected, selected);
    background->setTextureForState(ControlState::HoverAndSelected, selected);
    background->setTextureForState(ControlState::DownAndSelected, selected);
    // A disabled choice shows as not chosen, also when selected.
    background->setTextureForState(ControlState::DisabledAndSelected, up);
    background->setScale9Grid(FILLED_GRID);
    background->setSize(39, 39);
    button->setDefaultSkin(background);
    setWidestGap(button);
    // QMarginsF takes left, top, right, bottom: 4 at the sides, 8 above and below.
    button->setPaddings(QMarginsF(4, 8, 4, 8));
    button->setLabelOffset(0, -LABEL_UP);
    button->setWordWrap(true);
    button->setIconScale(1);
    // By these names whatever the button's own.
    if (const platform::TextFormat* font = getFontStyle(STYLE_BUTTON_TOGGLE))
        button->setTextFormat(*font);
    if (const platform::TextFormat* font = getFontStyle(STYLE_BUTTON_TOGGLE_SELECTED))
        button->setSelectedTextFormat(*font);
    addRipple(button, RippleKind::Button);
}

void AppTheme::setButtonGroupAlertStyles(platform::ButtonGroup* group)
{
    group->setDirection(Qt::Horizontal);
    group->setHorizontalAlign(platform::HorizontalAlign::Right);
    group->setVerticalAlign(platform::VerticalAlign::Justify);
    // Buttons keep their own widths and gather at the right edge instead of sharing the row
    // evenly.
    group->setDistributeButtonSizes(false);
    // No gap is needed, since the quiet text buttons bring 8 of side padding each: neighbouring
    // contents are still 8 + 0 + 8 = 16 apart.
    group->setGap(0);
    group->setPaddings(QMarginsF(16, 8, 16, 8));
    // Long labels (three buttons, or longer translations) would push the first ones out of
    // the dialog.
    group->setStacksWhenCrowded(true);
    // The group only hands out names; the look comes from the functions registered for them. The
    // last button gets the primary name, so the order in which buttons are supplied decides which
    // one stands out.
    group->setCustomButtonStyleName(STYLE_BUTTON_ALERT_GRAY);
    group->setCustomLastButtonStyleName(STYLE_BUTTON_ALERT_PRIMARY);
}

void AppTheme::setButtonGroupCheckChangeStyles(platform::ButtonGroup* group)
{
    // The buttons keep the names their owners give them.
    group->setDirection(Qt::Horizontal);
    group->setHorizontalAlign(platform::HorizontalAlign::Center);
    group->setVerticalAlign(platform::VerticalAlign::Justify);
    // Buttons share the row equally. In a group 320 wide, the paddings leave 288 and the gap 272,
    // so two buttons get 136 each.
    group->setDistributeButtonSizes(true);
    group->setGap(16);
    group->setPadding(16);
}

// Common to all three check looks; callers choose only the pictures. The label font is the regular
// one whatever names the check carries, unlike buttons, which look up their own name.
void AppTheme::setCheckIconStyles(platform::Check* check, const ToggleIcons& icons)
{
    check->setDefaultIcon(createToggleIcon(icons));
    check->setGap(GAP);
    // The touch area is at least a square of the control size, even where the icon is smaller.
    check->setMinTouchSize(QSizeF(controlSize(), controlSize()));
    if (const platform::TextFormat* font = getFontStyle(STYLE_LABEL_REGULAR))
        check->setTextFormat(*font);
    // Clears the separate disabled format, so a disabled check is told apart by its icon, not by
    // its label.
    check->setDisabledTextFormat(std::nullopt);
    addRipple(check, RippleKind::Toggle);
}

// Changes the pictures only. Nothing here makes checks exclude one another, so a group of choices
// has to see to that itself.
void AppTheme::setCheckAsRadioStyles(platform::Check* check)
{
    const platform::KitTextures& t = textures();
    // Designated initializers have to follow the order in which ToggleIcons declares its fields,
    // or this does not compile.
    setCheckIconStyles(check, {.up = t.radioUp,
                               .down = t.radioDown,
                               .disabled = t.radioDisabled,
                               .selectedUp = t.radioSelectedUp,
                               .selectedDown = t.radioSelectedDown,
                               .selectedDisabled = t.radioSelectedDisabled});
}

// The unselected look borrows the radio's up picture, so a change to that texture shows here too.
// Once selected, the same tick serves all three states.
void AppTheme::setCheckLoyaltyStepsStyles(platform::Check* check)
{
    const Texture& tick = Assets::loyaltyStepsCheckIconTexture;
    // Pressed and disabled show the up picture.
    setCheckIconStyles(check, {.up = textures().radioUp,
                               .down = Texture(),
                               .disabled = Texture(),
                               .selectedUp = tick,
                               .selectedDown = tick,
                               .selectedDisabled = tick});
}

// Reached through the default style function set in registerButtonStyles, not through a style
// name.
void AppTheme::setCheckStyles(platform::Check* check)
{
    const platform::KitTextures& t = textures();
    setCheckIconStyles(check, {.up = t.checkUp,
                               .down = t.checkDown,
                               .disabled = t.checkDisabled,
                               .selectedUp = t.checkSelectedUp,
                               .selectedDown = t.checkSelectedDown,
                               .selectedDisabled = t.checkSelectedDisabled});
}

} // namespace app
