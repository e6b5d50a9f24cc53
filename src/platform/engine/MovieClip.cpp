/*
 * Turns elapsed time into a frame number and shows that frame's texture through the Image base. On
 * the clock, a ClipPlayback passes each step to advanceTime(), which moves mTime and picks the
 * frame from it.
 */
#include "platform/engine/MovieClip.h"

#include "platform/engine/Animatable.h"
#include "platform/engine/FrameClock.h"

namespace platform {

namespace {
class ClipPlayback : public Animatable
{
public:
    explicit ClipPlayback(MovieClip* clip) : Animatable(clip), mClip(clip) {}

protected:
    void advanceTime(double seconds) override { mClip->advanceTime(seconds); }

private:
    MovieClip* mClip;
};
} // namespace

MovieClip::MovieClip(const QList<Texture>& frames, double fps)
    : Image(frames.isEmpty() ? Texture() : frames.first()), mFrames(frames), mFps(fps > 0 ? fps : 12)
{
}

void MovieClip::setFrames(const QList<Texture>& frames)
{
    mFrames = frames;
    rewind();
}

void MovieClip::setCurrentFrame(int frame)
{
    if (mFrames.isEmpty())
        return;
    frame = std::clamp(frame, 0, numFrames() - 1);
    // Playback goes on from the frame's start: frame 6 at 12 fps sets 0.5 s.
    mTime = frame / mFps;
    showFrame(frame);
}

void MovieClip::setFps(double fps)
{
    if (fps > 0)
        mFps = fps;
}

void MovieClip::stop()
{
    pause();
    rewind();
}

void MovieClip::rewind()
{
    mTime = 0;
    showFrame(0);
}

bool MovieClip::isComplete() const
{
    return !mLoop && !mFrames.isEmpty() && mTime >= numFrames() / mFps;
}

void MovieClip::addToClock()
{
    if (!isOnClock())
        mClock = FrameClock::instance().add(std::make_shared<ClipPlayback>(this));
}

void MovieClip::removeFromClock()
{
    mClock.cancel();
}

void MovieClip::advanceTime(double seconds)
{
    if (!mPlaying || mFrames.isEmpty() || isComplete())
        return;
    const double total = numFrames() / mFps;
    mTime += seconds;
    if (mTime >= total) {
        if (mLoop) {
            // Keeps the overshoot, even of several loops: 12 frames at 12 fps last 1 s, so 2.25 s
            // becomes 0.25 s, frame 3.
            mTime = std::fmod(mTime, total);
        } else {
            // With the time held at the total, isComplete() is true and the next step returns
            // early, so COMPLETE is not sent again.
            mTime = total;
            showFrame(numFrames() - 1);
            dispatchEventWith(Event::COMPLETE);
            return;
        }
    }
    // The epsilon keeps a frame boundary reached by summed frame times on its frame.
    showFrame(std::min(numFrames() - 1, int(mTime * mFps + 1e-9)));
}

void MovieClip::showFrame(int frame)
{
    mCurrentFrame = frame;
    // An empty list gives a default texture here.
    setTexture(mFrames.value(frame));
}

} // namespace platform
