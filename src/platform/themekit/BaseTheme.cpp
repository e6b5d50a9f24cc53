/*
 * Builds a theme's measures, formats and textures and installs them in the toolkit. The
 * constructor builds nothing; initialize() does, in an order that matters: fonts and textures come
 * before the globals, which use the light text format and the overlay texture, and the style
 * providers come last, when all of it is there. dispose() gives up the theme's own resources and
 * resets the toolkit's shared defaults, once per theme. The create functions return new display
 * objects that the caller takes over.
 */
#include "platform/themekit/BaseTheme.h"

#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/SimpleScrollBar.h"
#include "platform/toolkit/ToolkitDefaults.h"

namespace platform {

namespace {
constexpr qreal OVERLAY_ALPHA = 0.8;
constexpr qreal SCROLL_BAR_THICKNESS = 3;
constexpr qreal SCROLL_BAR_ALPHA = 0.5;
} // namespace

BaseTheme::BaseTheme() = default;

BaseTheme::~BaseTheme()
{
    // In a destructor this runs BaseTheme's own dispose(), not an override of a subclass, and does
    // nothing if the theme was disposed before.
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
    // The toolkit's default family is the kit's font.
    return TextFormat{.size = size, .color = color};
}

void BaseTheme::initializeFonts()
{
    // Starts again from the default sizes, so sizes changed before this step are lost.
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
    // Takes the textures out of mAtlas, which must be ready by now; the ripples get four of them
    // and so must follow.
    mTextures = KitTextures::fromAtlas(mAtlas);
    mRipples.setPictures(
        {mTextures.rippleBase, mTextures.rippleLight, mTextures.rippleToggleOn, mTextures.rippleToggleOff});
}

void BaseTheme::initializeGlobals()
{
    ToolkitDefaults::textFormat() = mFormats.lightUI;
    ToolkitDefaults::textEditorFactory() = [] { return new NativeTextEditor; };
    // Captured by value below, so the factory holds no pointer to the theme.
    const Texture overlay = mTextures.backgroundPlain;
    ToolkitDefaults::popUpOverlayFactory() = [overlay]() -> DisplayObject* {
        Image* image = createPlainSkin(overlay, PLAIN_GRID);
        image->setAlpha(OVERLAY_ALPHA);
        return image;
    };
}

void BaseTheme::initializeStage()
{
    // With no current stage this step does nothing and is not repeated later.
    if (Stage* stage = Stage::current())
        stage->setColor(QColor::fromRgb(mColors.backgroundLight));
}

void BaseTheme::initializeStyleProviders()
{
    setLabelStyles();
    setButtonStyles();
    setCheckStyles();
    setTextFieldStyles();
    setBarStyles();
    setListStyles();
    setProgressStyles();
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
FadeSkin* BaseTheme::createToggleIcon(const ToggleIcons& icons)
{
    // The constructor takes the picture for the plain up state, so only the other five are set
    // below.
    auto* icon = new FadeSkin(icons.up);
    icon->setTextureForState(ControlState::Down, icons.down);
    icon->setTextureForState(ControlState::Disabled, icons.disabled);
    icon->setTextureForState(ControlState::UpAndSelected, icons.selectedUp);
    icon->setTextureForState(ControlState::DownAndSelected, icons.selectedDown);
    icon->setTextureForState(ControlState::DisabledAndSelected, icons.selectedDisabled);
    icon->setFadeOutEaseOut(true);
    return icon;
}

Image* BaseTheme::createPlainSkin(const Texture& texture, const std::optional<QRectF>& grid)
{
    auto* skin = new Image(texture);
    skin->setScale9Grid(grid);
    return skin;
}

SimpleScrollBar* BaseTheme::createSimpleScrollBar() const
{
    auto* bar = new SimpleScrollBar;
    bar->setThumb(mTextures.backgroundPlain, PLAIN_GRID, SCROLL_BAR_THICKNESS);
    bar->setAlpha(SCROLL_BAR_ALPHA);
    return bar;
}

} // namespace platform
