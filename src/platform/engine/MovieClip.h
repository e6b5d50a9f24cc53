#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/engine/Image.h"

#include <QList>

namespace platform {

// A frame animation: a list of textures shown one after another at a number of frames a
// second. It advances only while it is on the frame clock (addToClock); a clip that does not
// loop stops on its last frame and sends COMPLETE. Tinted like any image.
class MovieClip : public Image
{
    Q_OBJECT
public:
    explicit MovieClip(const QList<Texture>& frames = {}, double fps = 12);

    const QList<Texture>& frames() const { return mFrames; }
    void setFrames(const QList<Texture>& frames);
    int numFrames() const { return int(mFrames.size()); }
    int currentFrame() const { return mCurrentFrame; }
    void setCurrentFrame(int frame);

    double fps() const { return mFps; }
    void setFps(double fps);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }

    void play() { mPlaying = true; }
    void pause() { mPlaying = false; }
    // Pauses and goes back to the first frame.
    void stop();
    void rewind();
    bool isPlaying() const { return mPlaying; }
    bool isComplete() const;

    void addToClock();
    void removeFromClock();
    bool isOnClock() const { return mClock.isActive(); }

    void advanceTime(double seconds);

private:
    void showFrame(int frame);

    QList<Texture> mFrames;
    double mFps;
    bool mLoop = true;
    bool mPlaying = true;
    double mTime = 0;
    int mCurrentFrame = 0;
    AnimationHandle mClock;
};

} // namespace platform
