#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/ScreenTransition.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {

class DisplayObject;

// One change from a screen to the next, drawn at a progress from 0 (only the old screen shows)
// to 1 (only the new one). The progress can follow a finger or be animated. Whatever the run
// moved, faded or turned is put back once it ends or is destroyed; the screens stay where
// their owner put them in the display tree.
class TransitionRun : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress)
public:
    TransitionRun(const ScreenTransition& transition, DisplayObject* from, DisplayObject* to, qreal width);
    ~TransitionRun() override;

    const ScreenTransition& transition() const { return mTransition; }
    DisplayObject* from() const { return mFrom; }
    DisplayObject* to() const { return mTo; }

    qreal progress() const { return mProgress; }
    void setProgress(qreal progress);

    // Moves the progress to the end value over the seconds (at once for 0 s), puts the screens
    // back and then calls done, once.
    void animateTo(qreal end, double seconds, std::function<void()> done);
    bool isAnimating() const { return bool(mDone); }
    // Ends a running animation now, at its end value, and calls its done.
    void finishNow();

private:
    void apply();
    void place(DisplayObject* screen, qreal x);
    void turn(DisplayObject* screen, qreal originX, qreal degrees);
    void restore(DisplayObject* screen);
    void end();

    ScreenTransition mTransition;
    QPointer<DisplayObject> mFrom;
    QPointer<DisplayObject> mTo;
    qreal mWidth;
    qreal mProgress = 0;
    qreal mEnd = 1;
    AnimationHandle mAnimation;
    std::function<void()> mDone;
};

} // namespace platform
