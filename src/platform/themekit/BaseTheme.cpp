#include "platform/themekit/BaseTheme.h"

#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/ToolkitDefaults.h"

namespace platform {

namespace {
// The grid of the kit's filled button pictures.
const QRectF BUTTON_GRID(8, 7, 1, 2);
const QRectF PLAIN_GRID(1, 1, 1, 1);
constexpr qreal OVERLAY_ALPHA = 0.8;
} // namespace

BaseTheme::BaseTheme() = default;

BaseTheme::~BaseTheme()
{
    dispose();
}

void BaseTheme::initialize()
{
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseTheme::initializeDimensions()
{
    mSmallPadding = 10;
    mRegularPadding = 20;
    mSmallerControlSize = 37;
    mControlSize = 39;
    mLargeControlSize = 50;
    mHeaderSize = 50;
}

TextFormat BaseTheme::format(int size, QRgb color) const
{
    TextFormat result;
    result.family = QString::fromLatin1(FONT_NAME);
    result.size = size;
    result.color = color;
    return result;
}

void BaseTheme::initializeFonts()
{
    mFontSizes = FontSizes();
    const FontSizes& sizes = mFontSizes;
    mFormats.lightUI = format(sizes.regular, mColors.lightUI);
    mFormats.lightUIDisabled = format(sizes.regular, mColors.lightUIDisabled);
    mFormats.darkUI = format(sizes.regular, mColors.darkUI);
    mFormats.darkUIDisabled = format(sizes.regular, mColors.darkUIDisabled);
    mFormats.smallDarkUI = format(sizes.small, mColors.darkUI);
    mFormats.largeDarkUI = format(sizes.large, mColors.darkUI);
    mFormats.extraLargeDarkUI = format(sizes.extraLarge, mColors.darkUI);
    mFormats.primary = format(sizes.regular, mColors.primary);
    mFormats.disabledPrimary = format(sizes.regular, mColors.primaryLight);
    mFormats.accent = format(sizes.regular, mColors.accent);
    mFormats.header = format(sizes.large, mColors.lightUI);
    mFormats.header.align = HorizontalAlign::Center;
}

void BaseTheme::initializeTextures()
{
    mTextures = KitTextures::fromAtlas(mAtlas);
    mRipples.setPictures(
        {mTextures.rippleBase, mTextures.rippleLight, mTextures.rippleToggleOn, mTextures.rippleToggleOff});
}

void BaseTheme::initializeGlobals()
{
    ToolkitDefaults::textFormat() = mFormats.lightUI;
    ToolkitDefaults::textEditorFactory() = [] { return new NativeTextEditor; };
    const Texture overlay = mTextures.backgroundPlain;
    ToolkitDefaults::popUpOverlayFactory() = [overlay]() -> DisplayObject* {
        auto* image = new Image(overlay);
        image->setScale9Grid(PLAIN_GRID);
        image->setAlpha(OVERLAY_ALPHA);
        return image;
    };
}

void BaseTheme::initializeStage()
{
    if (Stage* stage = Stage::current())
        stage->setColor(QColor::fromRgb(mColors.backgroundLight));
}

void BaseTheme::initializeStyleProviders()
{
    setLabelStyles();
    setButtonStyles();
    setCheckStyles();
}

void BaseTheme::dispose()
{
    // Once only: a theme destroyed after its successor was built must not undo the successor's defaults.
    if (mDisposed)
        return;
    mDisposed = true;
    mRipples.dispose();
    mAtlas.dispose();
    mRegistry.dispose();
    ToolkitDefaults::reset();
}

FadeSkin* BaseTheme::buttonSkin(const Texture& up, const Texture& down, const Texture& disabled) const
{
    auto* skin = new FadeSkin(up);
    skin->setTextureForState(ControlState::Down, down);
    skin->setTextureForState(ControlState::Disabled, disabled);
    skin->setTextureForState(ControlState::UpAndSelected, down);
    skin->setTextureForState(ControlState::DisabledAndSelected, disabled);
    skin->setScale9Grid(BUTTON_GRID);
    skin->setSize(mControlSize, mControlSize);
    skin->setMinimumSize(QSizeF(mControlSize, mControlSize));
    return skin;
}

void BaseTheme::setLabelStyles()
{
    styleProvider<Label>().setDefaultStyleFunction<Label>(
        [this](Label* label) { label->setTextFormat(mFormats.darkUI); });
}

void BaseTheme::setButtonStyles()
{
    const auto filled = [this](Button* button) {
        const KitTextures& t = mTextures;
        button->setDefaultSkin(buttonSkin(t.buttonPrimaryUp, t.buttonPrimaryDown, t.buttonPrimaryDisabled));
        button->setTextFormat(mFormats.lightUI);
        button->setDisabledTextFormat(mFormats.lightUIDisabled);
        button->setPaddingLeft(mSmallPadding);
        button->setPaddingRight(mSmallPadding);
        button->setGap(mSmallPadding);
        button->setMinWidth(mControlSize);
        button->setMinHeight(mControlSize);
        addRipple(button, RippleKind::Button);
    };
    styleProvider<Button>().setDefaultStyleFunction<Button>(filled);
    styleProvider<ToggleButton>().setDefaultStyleFunction<ToggleButton>(filled);
}

void BaseTheme::setCheckStyles()
{
    styleProvider<Check>().setDefaultStyleFunction<Check>([this](Check* check) {
        const KitTextures& t = mTextures;
        auto* icon = new FadeSkin(t.checkUp);
        icon->setTextureForState(ControlState::Down, t.checkDown);
        icon->setTextureForState(ControlState::Disabled, t.checkDisabled);
        icon->setTextureForState(ControlState::UpAndSelected, t.checkSelectedUp);
        icon->setTextureForState(ControlState::DownAndSelected, t.checkSelectedDown);
        icon->setTextureForState(ControlState::DisabledAndSelected, t.checkSelectedDisabled);
        icon->setFadeOutEaseOut(true);
        check->setDefaultIcon(icon);
        check->setGap(mSmallPadding);
        check->setMinTouchSize(QSizeF(mControlSize, mControlSize));
        check->setTextFormat(mFormats.darkUI);
        check->setDisabledTextFormat(mFormats.darkUIDisabled);
        addRipple(check, RippleKind::Toggle);
    });
    styleProvider<NativeTextEditor>().setDefaultStyleFunction<NativeTextEditor>(
        [this](NativeTextEditor* editor) {
            editor->setTextFormat(mFormats.darkUI);
            editor->setDisabledTextColor(mColors.darkUIDisabled);
        });
}

} // namespace platform
