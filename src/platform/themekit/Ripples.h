#pragma once

#include "platform/engine/Texture.h"
#include "platform/themekit/RippleKind.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace platform {

class Control;
class Image;

// The touch ripples of a theme: their pictures and a pool of ripple images per picture.
// A style hands a control to a kind (attach; the style of a restyle changes it); from then on a
// touch that begins on the control while it is enabled shows that ripple. dispose() frees the
// pooled images; ripples running on controls go with their controls.
class Ripples : public QObject
{
    Q_OBJECT
public:
    static constexpr double GROW_DURATION = 0.6;
    static constexpr double FADE_DURATION = 0.4;
    // The button ripple's shadow while the button is held.
    static constexpr qreal PRESSED_SHADOW = 2;

    struct Pictures
    {
        Texture base;
        Texture light;
        Texture toggleOn;
        Texture toggleOff;
    };

    Ripples();
    ~Ripples() override;

    const Pictures& pictures() const { return mPictures; }
    void setPictures(const Pictures& pictures) { mPictures = pictures; }
    void setBasePicture(const Texture& texture) { mPictures.base = texture; }

    void attach(Control* control, RippleKind kind);

    // A pooled image of the texture, or a new one; give() puts it back.
    Image* take(const Texture& texture);
    void give(Image* image);
    int pooledCount() const { return int(mPool.size()); }

    void dispose();

private:
    Pictures mPictures;
    QList<QPointer<Image>> mPool;
};

} // namespace platform
