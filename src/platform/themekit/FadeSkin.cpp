/*
 * Shows one picture at a time out of a texture per control state and cross-fades when the picture
 * changes. The constructor, setTextureForState() and setState() all end in show(), which gets an
 * Image from imageFor() and tweens the old and new alphas. Images are made on first use and kept
 * at alpha 0 after fading out, so resized() and setScale9Grid() update the hidden ones too and a
 * returning picture already fits.
 */
#include "platform/themekit/FadeSkin.h"

#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"

namespace platform {

FadeSkin::FadeSkin(const Texture& up)
{
    setTouchable(false);
    if (!up.isNull()) {
        mTextures.insert(int(ControlState::Up), up);
        setBox(up.width(), up.height());
        show(up, false);
    }
}

void FadeSkin::setTextureForState(ControlState state, const Texture& texture)
{
    if (texture.isNull())
        mTextures.remove(int(state));
    else
        mTextures.insert(int(state), texture);
    // Only a skin without a size takes the up picture's size, so a size set earlier by the owner
    // survives a change of texture.
    if (width() == 0 && height() == 0 && state == ControlState::Up)
        setBox(texture.width(), texture.height());
    // The changed texture may be the fallback of the current state, so the picture is looked up
    // again and swapped without a fade.
    show(shownTexture(mState), false);
}

Texture FadeSkin::shownTexture(ControlState state) const
{
    if (auto it = mTextures.constFind(int(state)); it != mTextures.constEnd())
        return *it;
    if (isSelectedState(state))
        if (auto it = mTextures.constFind(int(ControlState::UpAndSelected)); it != mTextures.constEnd())
            return *it;
    return mTextures.value(int(ControlState::Up));
}

void FadeSkin::setScale9Grid(const std::optional<QRectF>& grid)
{
    mGrid = grid;
    for (const auto& image : std::as_const(mImages))
        if (image)
            image->setScale9Grid(grid);
}

void FadeSkin::setState(ControlState state)
{
    if (state == mState)
        return;
    mState = state;
    show(shownTexture(state), true);
}

void FadeSkin::resized()
{
    for (const auto& image : std::as_const(mImages))
        if (image)
            image->setSize(width(), height());
}

Image* FadeSkin::imageFor(const Texture& texture)
{
    // States with the same texture share one Image; show() then finds it already on display and
    // starts no fade.
    for (const auto& image : std::as_const(mImages))
        if (image && image->texture() == texture)
            return image;
    auto* image = new Image(texture);
    image->setScale9Grid(mGrid);
    image->setSize(width(), height());
    image->setAlpha(0);
    image->setTouchable(false);
    addRawChildAt(image, numRawChildren());
    mImages.append(image);
    return image;
}

void FadeSkin::show(const Texture& texture, bool animate)
{
    Image* next = texture.isNull() ? nullptr : imageFor(texture);
    if (next == mShown)
        return;
    Image* previous = mShown;
    mShown = next;
    if (previous) {
        if (animate)
            Tween::to(previous, FADE_DURATION, {{"alpha", 0}},
                      {.easing = mFadeOutEaseOut ? QEasingCurve::OutCubic : QEasingCurve::InCubic});
        else
            Tween::to(previous, 0, {{"alpha", 0}});
    }
    if (next) {
        // The picture fading in lies above the one fading out.
        addRawChildAt(next, numRawChildren());
        Tween::to(next, animate ? FADE_DURATION : 0, {{"alpha", 1}}, {.easing = QEasingCurve::OutCubic});
    }
}

} // namespace platform
