#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/StateSkin.h"

#include <QEasingCurve>
#include <QHash>
#include <QPointer>

#include <optional>

namespace platform {

class Image;

// A skin with one picture per control state that fades between them: the new state's picture
// fades in over FADE_DURATION with ease-out while the old one fades out with ease-in (or
// ease-out when asked). A state without a picture of its own shows the selected picture when
// it is a selected state and there is one, else the up picture; without an up picture the
// skin shows nothing at rest. All pictures stretch to the skin's box along one scale-9 grid.
class FadeSkin : public DisplayObject, public StateSkin
{
    Q_OBJECT
public:
    static constexpr double FADE_DURATION = 0.5;

    explicit FadeSkin(const Texture& up = Texture());

    void setTextureForState(ControlState state, const Texture& texture);
    // The picture of the state itself, or a null texture.
    Texture textureForState(ControlState state) const { return mTextures.value(int(state)); }
    // The picture the state shows, after the fallbacks.
    Texture shownTexture(ControlState state) const;

    void setScale9Grid(const std::optional<QRectF>& grid);
    void setMinimumSize(const QSizeF& size) { mMinimumSize = size; }
    QSizeF minimumSize() const override { return mMinimumSize; }
    // Ease-out instead of ease-in for the picture that fades out.
    void setFadeOutEaseOut(bool easeOut) { mFadeOutEaseOut = easeOut; }

    ControlState state() const { return mState; }
    void setState(ControlState state) override;

protected:
    void resized() override;

private:
    Image* imageFor(const Texture& texture);
    void show(const Texture& texture, bool animate);

    QHash<int, Texture> mTextures;
    QList<QPointer<Image>> mImages;
    QPointer<Image> mShown;
    std::optional<QRectF> mGrid;
    QSizeF mMinimumSize{0, 0};
    bool mFadeOutEaseOut = false;
    ControlState mState = ControlState::Up;
};

} // namespace platform
