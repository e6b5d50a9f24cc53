#pragma once

#include "platform/engine/TextureAtlas.h"
#include "platform/themekit/KitColors.h"
#include "platform/themekit/KitTextFormats.h"
#include "platform/themekit/KitTextures.h"
#include "platform/themekit/RippleKind.h"
#include "platform/themekit/Ripples.h"
#include "platform/toolkit/StyleProviderRegistry.h"

#include <QObject>

namespace platform {

class Control;
class FadeSkin;
class Image;
class SimpleScrollBar;

// The Material-style theme kit that an app theme extends. A subclass sets the kit's colours
// and atlas, then runs initialize(), whose six steps it may override, in this order:
// dimensions, fonts, textures, globals, stage, style providers. The kit's style providers
// style every toolkit control the app does not style itself; an app registers its own style
// functions after the kit's:
//
//   styleProvider<Button>().setFunctionForStyleName<Button>("style-button-primary", f);
//   styleProvider<Check>().setDefaultStyleFunction<Check>(g);
//
// dispose() frees the ripples, the atlas and the kit's defaults and gives every control
// class back the style provider it had before the theme.
class BaseTheme : public QObject
{
    Q_OBJECT
public:
    BaseTheme();
    ~BaseTheme() override;

    // Runs the six initialisation steps.
    virtual void initialize();
    // Runs once; later calls (the destructor's among them) do nothing.
    virtual void dispose();

    const KitColors& colors() const { return mColors; }
    void setColors(const KitColors& colors) { mColors = colors; }
    const TextureAtlas& atlas() const { return mAtlas; }
    void setAtlas(const TextureAtlas& atlas) { mAtlas = atlas; }

    // Dimensions, in points.
    int smallPadding() const { return mSmallPadding; }
    int regularPadding() const { return mRegularPadding; }
    int smallerControlSize() const { return mSmallerControlSize; }
    int controlSize() const { return mControlSize; }
    int largeControlSize() const { return mLargeControlSize; }
    int headerSize() const { return mHeaderSize; }

    // The shared font sizes, which the app may change after the font step.
    struct FontSizes
    {
        int small = 10;
        int regular = 14;
        int large = 20;
        int extraLarge = 25;
    };
    const FontSizes& fontSizes() const { return mFontSizes; }
    void setFontSizes(const FontSizes& sizes) { mFontSizes = sizes; }
    const KitTextFormats& textFormats() const { return mFormats; }
    const KitTextures& textures() const { return mTextures; }

    // A check's icon: a fade skin of the six pictures, fading out with ease-out.
    struct ToggleIcons
    {
        Texture up, down, disabled, selectedUp, selectedDown, selectedDisabled;
    };
    static FadeSkin* createToggleIcon(const ToggleIcons& icons);
    // The grid of the kit's plain pictures (backgrounds, overlays, scroll thumbs).
    static constexpr QRectF PLAIN_GRID{1, 1, 1, 1};
    // A skin of one picture, stretched along a grid.
    static Image* createPlainSkin(const Texture& texture, const std::optional<QRectF>& grid);
    // A thin scroll bar for text areas and scrolling lists.
    SimpleScrollBar* createSimpleScrollBar() const;

    Ripples& ripples() { return mRipples; }
    // From now on a touch on the control shows the ripple of the kind (while it is enabled).
    void addRipple(Control* control, RippleKind kind) { mRipples.attach(control, kind); }

    StyleProviderRegistry& registry() { return mRegistry; }
    template <class T> StyleNameFunctionStyleProvider& styleProvider()
    {
        return mRegistry.providerFor(T::globalStyleProvider());
    }

protected:
    virtual void initializeDimensions();
    virtual void initializeFonts();
    virtual void initializeTextures();
    virtual void initializeGlobals();
    virtual void initializeStage();
    virtual void initializeStyleProviders();

private:
    void setLabelStyles();
    void setButtonStyles();
    void setCheckStyles();
    void setTextFieldStyles();
    void setBarStyles();
    void setListStyles();
    void setProgressStyles();
    FadeSkin* buttonSkin(const Texture& up, const Texture& down, const Texture& disabled) const;
    TextFormat format(int size, QRgb color) const;

    KitColors mColors;
    TextureAtlas mAtlas;
    int mSmallPadding = 0;
    int mRegularPadding = 0;
    int mSmallerControlSize = 0;
    int mControlSize = 0;
    int mLargeControlSize = 0;
    int mHeaderSize = 0;
    FontSizes mFontSizes;
    KitTextFormats mFormats;
    KitTextures mTextures;
    Ripples mRipples;
    StyleProviderRegistry mRegistry;
    bool mDisposed = false;
};

} // namespace platform
