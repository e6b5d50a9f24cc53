#pragma once

#include "platform/engine/AnimationHandle.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace platform {

class Animatable;

// The one clock of the display engine: 60 frames a second unless told otherwise (the app in the
// background runs it slower), advancing every tween, delayed call and playing clip. Tests drive
// it by hand: setDrivenByHand(true), then advance(seconds).
class FrameClock : public QObject
{
    Q_OBJECT
public:
    static constexpr int FRAME_RATE = 60;

    static FrameClock& instance();

    AnimationHandle add(std::shared_ptr<Animatable> animatable);
    // Cancels everything the owner owns; called when a display object is disposed.
    void cancelOwnedBy(const QObject* owner);
    // Every active animatable, oldest first.
    std::vector<std::shared_ptr<Animatable>> active() const;

    // One step of the clock. Animatables added during the step start with the next one.
    void advance(double seconds);

    int frameRate() const { return mFrameRate; }
    void setFrameRate(int framesPerSecond);

    bool isPaused() const { return mPaused; }
    void setPaused(bool paused);
    bool isDrivenByHand() const { return mDrivenByHand; }
    void setDrivenByHand(bool byHand);
    // Drops every animatable without running it (tests start clean with it).
    void clear();

private:
    FrameClock();
    void tick();
    void updateTimer();

    std::vector<std::shared_ptr<Animatable>> mAnimatables;
    QTimer mTimer;
    QElapsedTimer mSinceTick;
    int mFrameRate = FRAME_RATE;
    bool mPaused = false;
    bool mDrivenByHand = false;
};

} // namespace platform
