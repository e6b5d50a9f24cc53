// The theme kit's own styles: the look of every toolkit control that an app does not style.
#include "platform/themekit/BaseTheme.h"

#include "platform/engine/Image.h"
#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TextArea.h"
#include "platform/toolkit/TextInput.h"

namespace platform {

namespace {
// Each grid is x, y, width and height of the part that stretches. With (8, 7, 1, 2) the first 8
// columns and 7 rows keep their size, and column 8 to 9 and rows 7 to 9 stretch.
const QRectF BUTTON_GRID(8, 7, 1, 2);
const QRectF QUIET_GRID(4, 4, 2, 2);
const QRectF TAB_GRID(2, 2, 4, 4);
const QRectF INPUT_GRID(2, 2, 4, 10);
const QRectF AREA_GRID(5, 5, 10, 10);
const QRectF SPINNER_GRID(2, 2, 6, 6);
const QRectF SPINNER_OVERLAY_GRID(4, 4, 2, 42);
constexpr qreal FIELD_SIDE_PADDING = 2;
constexpr qreal AREA_LEFT_PADDING = 6;
constexpr qreal AREA_HEIGHT = 128;
constexpr qreal PROGRESS_HEIGHT = 4;
} // namespace

// Maps three pictures onto five states and returns a new skin on each call, since a skin holds the
// state of one button and can't be shared.
FadeSkin* BaseTheme::buttonSkin(const Texture& up, const Texture& down, const Texture& disabled) const
{
    auto* skin = new FadeSkin(up);
    skin->setTextureForState(ControlState::Down, down);
    skin->setTextureForState(ControlState::Disabled, disabled);
    // A selected toggle button keeps the pressed look. Selected states without a picture of their
    // own fall back to this one, which is why DisabledAndSelected is set as well: without it a
    // disabled, selected button would look pressed.
    skin->setTextureForState(ControlState::UpAndSelected, down);
    skin->setTextureForState(ControlState::DisabledAndSelected, disabled);
    skin->setScale9Grid(BUTTON_GRID);
    // Replaces the size that the constructor took from the up picture.
    skin->setSize(mControlSize, mControlSize);
    skin->setMinimumSize(QSizeF(mControlSize, mControlSize));
    return skin;
}

void BaseTheme::setLabelStyles()
{
    // The function is stored here and reads mFormats when a label is styled. It captures the theme
    // itself, so the theme must outlive every use of the function; the same holds for the other
    // style functions below.
    styleProvider<Label>().setDefaultStyleFunction<Label>(
        [this](Label* label) { label->setTextFormat(mFormats.darkUI); });
}

void BaseTheme::setButtonStyles()
{
    // One function serves both classes, as a ToggleButton is also a Button. It still has to be
    // registered with each class's own provider.
    const auto filled = [this](Button* button) {
        const KitTextures& t = mTextures;
        button->setDefaultSkin(buttonSkin(t.buttonPrimaryUp, t.buttonPrimaryDown, t.buttonPrimaryDisabled));
        button->setTextFormat(mFormats.lightUI);
        button->setDisabledTextFormat(mFormats.darkUIDisabled);
        button->setPaddingLeft(mSmallPadding);
        button->setPaddingRight(mSmallPadding);
        button->setGap(mSmallPadding);
        button->setMinWidth(mControlSize);
        button->setMinHeight(mControlSize);
        // This kind brings a ripple clipped to the inside of the button and a shadow that grows
        // while it is pressed.
        addRipple(button, RippleKind::Button);
    };
    styleProvider<Button>().setDefaultStyleFunction<Button>(filled);
    styleProvider<ToggleButton>().setDefaultStyleFunction<ToggleButton>(filled);
}

void BaseTheme::setCheckStyles()
{
    styleProvider<Check>().setDefaultStyleFunction<Check>([this](Check* check) {
        const KitTextures& t = mTextures;
        // The order must follow the fields of ToggleIcons: up, down, disabled, then the same three
        // selected. All six are textures, so a swapped pair still compiles and shows the wrong
        // icon.
        check->setDefaultIcon(createToggleIcon({t.checkUp, t.checkDown, t.checkDisabled, t.checkSelectedUp,
                                                t.checkSelectedDown, t.checkSelectedDisabled}));
        check->setGap(mSmallPadding);
        // The check gets an icon but no skin or minimum size here, so the touch area is asked for
        // separately.
        check->setMinTouchSize(QSizeF(mControlSize, mControlSize));
        check->setTextFormat(mFormats.darkUI);
        check->setDisabledTextFormat(mFormats.darkUIDisabled);
        addRipple(check, RippleKind::Toggle);
    });
}

void BaseTheme::setTextFieldStyles()
{
    // Shared by the single-line and multi-line fields. Both style functions capture it by value,
    // because this local is gone by the time they run. States other than focused and error, such
    // as disabled, fall back to the up picture.
    const auto fieldSkin = [](const Texture& up, const Texture& focused, const Texture& error,
                              const QRectF& grid) {
        auto* skin = new FadeSkin(up);
        skin->setTextureForState(ControlState::Focused, focused);
        skin->setTextureForState(ControlState::Error, error);
        skin->setScale9Grid(grid);
        skin->setFadeOutEaseOut(true);
        return skin;
    };
    styleProvider<TextInput>().setDefaultStyleFunction<TextInput>([this, fieldSkin](TextInput* input) {
        const KitTextures& t = mTextures;
        FadeSkin* skin = fieldSkin(t.textInputUp, t.textInputFocused, t.textInputError, INPUT_GRID);
        skin->setSize(mSmallerControlSize, mControlSize);
        input->setBackgroundSkin(skin);
        input->setPaddingLeft(FIELD_SIDE_PADDING);
        input->setPaddingRight(FIELD_SIDE_PADDING);
        input->setPromptFormat(mFormats.darkUI);
    });
    styleProvider<TextArea>().setDefaultStyleFunction<TextArea>([this, fieldSkin](TextArea* area) {
        const KitTextures& t = mTextures;
        FadeSkin* skin = fieldSkin(t.textAreaUp, t.textAreaFocused, t.textAreaError, AREA_GRID);
        skin->setSize(mControlSize, AREA_HEIGHT);
        area->setBackgroundSkin(skin);
        // The margins are left, top, right, bottom, so the text starts 6 points in and has 2
        // points on the other sides.
        area->setPaddings(
            QMarginsF(AREA_LEFT_PADDING, FIELD_SIDE_PADDING, FIELD_SIDE_PADDING, FIELD_SIDE_PADDING));
        area->setHeight(AREA_HEIGHT);
        area->setPromptFormat(mFormats.darkUI);
        area->setVerticalScrollBarFactory([this] { return createSimpleScrollBar(); });
    });
    styleProvider<NativeTextEditor>().setDefaultStyleFunction<NativeTextEditor>(
        [this](NativeTextEditor* editor) {
            // Built from the font sizes at the moment of styling, unlike the ready-made mFormats,
            // so an editor styled after setFontSizes() gets the new size.
            editor->setTextFormat(format(mFontSizes.regular, mColors.extraDarkUI));
            editor->setDisabledTextColor(mColors.darkUIDisabled);
        });
}

void BaseTheme::setBarStyles()
{
    styleProvider<Header>().setDefaultStyleFunction<Header>([this](Header* header) {
        Image* background = createPlainSkin(mTextures.backgroundHeader, PLAIN_GRID);
        // The background's height and the header's maximum height below are the same value and
        // should change together.
        background->setSize(mControlSize, mHeaderSize);
        header->setBackgroundSkin(background);
        header->setTitleFormat(mFormats.header);
        header->setTitleGap(mSmallPadding);
        header->setMaxHeight(mHeaderSize);
    });
    styleProvider<TabBar>().setDefaultStyleFunction<TabBar>([this](TabBar* bar) {
        bar->setDistributeTabSizes(true);
        bar->setHeight(mControlSize);
    });
    // Tabs are toggle buttons, so their look is registered with ToggleButton's provider under the
    // tab bar's child style name. Other toggle buttons keep the filled look from
    // setButtonStyles().
    styleProvider<ToggleButton>().setFunctionForStyleName<ToggleButton>(
        TabBar::DEFAULT_CHILD_STYLE_NAME_TAB, [this](ToggleButton* tab) {
            // One picture serves all states of a tab; the selected tab differs by its bold text.
            Image* skin = createPlainSkin(mTextures.tabUp, TAB_GRID);
            skin->setHeight(mHeaderSize);
            tab->setDefaultSkin(skin);
            tab->setTextFormat(mFormats.lightUI);
            // A copy, so that making it bold leaves the shared lightUI format as it is.
            TextFormat selected = mFormats.lightUI;
            selected.bold = true;
            tab->setSelectedTextFormat(selected);
            addRipple(tab, RippleKind::Tab);
        });
    styleProvider<ButtonGroup>().setDefaultStyleFunction<ButtonGroup>(
        [this](ButtonGroup* group) { group->setGap(mSmallPadding); });
}

void BaseTheme::setListStyles()
{
    styleProvider<DefaultListItemRenderer>().setDefaultStyleFunction<DefaultListItemRenderer>(
        [this](DefaultListItemRenderer* renderer) {
            // There is no up picture, so a row at rest, or a disabled one that isn't selected,
            // shows nothing of the skin and lets the list's background through. The skin also
            // takes no size from its pictures, as only an up picture sets one.
            auto* skin = new FadeSkin;
            skin->setTextureForState(ControlState::Down, mTextures.buttonPrimaryQuietDown);
            // The same texture as for Down, so a row that goes from pressed to selected keeps its
            // picture without a fade.
            skin->setTextureForState(ControlState::UpAndSelected, mTextures.buttonPrimaryQuietDown);
            skin->setScale9Grid(QUIET_GRID);
            renderer->setDefaultSkin(skin);
            renderer->setTextFormat(mFormats.darkUI);
            renderer->setDisabledTextFormat(mFormats.darkUIDisabled);
            renderer->setSelectedTextFormat(mFormats.primary);
            renderer->setPaddingLeft(mRegularPadding);
            renderer->setPaddingRight(mRegularPadding);
            renderer->setMinHeight(mLargeControlSize);
            addRipple(renderer, RippleKind::ListItem);
        });
    // Spinner rows get no skin and no ripple here; the spinner's own background and selection
    // overlay, set further down, frame them. Their height is fixed, where ordinary rows only have
    // a minimum.
    styleProvider<DefaultListItemRenderer>().setFunctionForStyleName<DefaultListItemRenderer>(
        SpinnerList::DEFAULT_CHILD_STYLE_NAME_ITEM_RENDERER, [this](DefaultListItemRenderer* renderer) {
            renderer->setHorizontalAlign(HorizontalAlign::Center);
            renderer->setTextFormat(mFormats.darkUI);
            renderer->setDisabledTextFormat(mFormats.darkUIDisabled);
            renderer->setSelectedTextFormat(mFormats.primary);
            renderer->setHeight(mLargeControlSize);
        });
    styleProvider<DefaultListItemRenderer>().setFunctionForStyleName<DefaultListItemRenderer>(
        GroupedList::DEFAULT_CHILD_STYLE_NAME_HEADER_RENDERER, [this](DefaultListItemRenderer* renderer) {
            // A plain colour needs no picture from the atlas. The quad starts at 1 by 1, and the
            // row's height comes from the minimum set below.
            renderer->setDefaultSkin(new Quad(1, 1, mColors.lightUIDisabled));
            renderer->setTextFormat(mFormats.smallDarkUI);
            renderer->setPaddingLeft(mRegularPadding);
            renderer->setPaddingRight(mRegularPadding);
            renderer->setMinHeight(mSmallerControlSize);
        });
    styleProvider<SpinnerList>().setDefaultStyleFunction<SpinnerList>([this](SpinnerList* spinner) {
        spinner->setBackgroundSkin(createPlainSkin(mTextures.spinnerBackground, SPINNER_GRID));
        // The overlay's grid keeps 4 rows at the top and stretches the 42 below them, from row 4
        // to row 46.
        spinner->setSelectionOverlaySkin(
            createPlainSkin(mTextures.spinnerSelectionOverlay, SPINNER_OVERLAY_GRID));
        spinner->setPadding(1);
    });
}

void BaseTheme::setProgressStyles()
{
    styleProvider<ProgressBar>().setDefaultStyleFunction<ProgressBar>([this](ProgressBar* bar) {
        // The colours are read when a bar is styled, so setColors() alone doesn't recolour bars
        // that already have their skins.
        bar->setBackgroundSkin(new Quad(mLargeControlSize, PROGRESS_HEIGHT, mColors.lightUIDisabled));
        // The fill starts with no width, so none of the primary colour shows until it is widened.
        bar->setFillSkin(new Quad(0, PROGRESS_HEIGHT, mColors.primary));
    });
}

} // namespace platform
