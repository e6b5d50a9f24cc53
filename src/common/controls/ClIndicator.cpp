/*
 * Plays an atlas animation as a control: initialize() builds and starts the clip, and draw() takes
 * the control's size from it.
 */
#include "common/controls/ClIndicator.h"

#include "platform/engine/MovieClip.h"

namespace common {

using namespace platform;

ClIndicator::ClIndicator(const TextureAtlas& atlas, const QString& name, QRgb color, int fps)
    : mAtlas(atlas), mName(name), mColor(color), mFps(fps)
{
}

void ClIndicator::initialize()
{
    // The textures are looked up here, not in the constructor, so animation() is null until the
    // control is initialized.
    mAnimation = new MovieClip(mAtlas.textures(mName), mFps);
    mAnimation->setLoop(true);
    mAnimation->setColor(mColor);
    mAnimation->setTouchable(false);
    addRawChildAt(mAnimation, 0);
    mAnimation->play();
    mAnimation->addToClock();
}

void ClIndicator::draw()
{
    saveMeasurements(mAnimation->width(), mAnimation->height());
}

} // namespace common
