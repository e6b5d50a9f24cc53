#pragma once

#include "platform/engine/TextureAtlas.h"
#include "platform/toolkit/Control.h"

namespace platform {
class MovieClip;
} // namespace platform

namespace common {

// The looping busy animation: every region of the atlas named with the prefix, in name
// order, played at the frame rate and tinted with the colour. It runs on the frame clock from
// the moment it is built, shown or hidden, until it is disposed.
class ClIndicator : public platform::Control
{
    Q_OBJECT
public:
    ClIndicator(const platform::TextureAtlas& atlas, const QString& name, QRgb color, int fps);

    platform::MovieClip* animation() const { return mAnimation; }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::TextureAtlas mAtlas;
    QString mName;
    QRgb mColor;
    int mFps;
    platform::MovieClip* mAnimation = nullptr;
};

} // namespace common
