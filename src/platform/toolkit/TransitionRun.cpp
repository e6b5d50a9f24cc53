#include "platform/toolkit/TransitionRun.h"

#include "platform/engine/DisplayObject.h"
#include "platform/engine/Tween.h"

#include <QGraphicsRotation>

namespace platform {

using Kind = ScreenTransition::Kind;

TransitionRun::TransitionRun(const ScreenTransition& transition, DisplayObject* from, DisplayObject* to,
                             qreal width)
    : mTransition(transition), mFrom(from), mTo(to), mWidth(width)
{
    apply();
}

TransitionRun::~TransitionRun()
{
    restore(mFrom);
    restore(mTo);
}

void TransitionRun::setProgress(qreal progress)
{
    mProgress = std::clamp<qreal>(progress, 0, 1);
    apply();
}

void TransitionRun::animateTo(qreal end, double seconds, std::function<void()> done)
{
    mEnd = end;
    mDone = std::move(done);
    if (seconds <= 0 || mTransition.kind == Kind::None) {
        finishNow();
        return;
    }
    mAnimation = Tween::to(this, seconds, {{"progress", end}},
                           {.easing = QEasingCurve::OutCubic, .onComplete = [this] { this->end(); }});
}

void TransitionRun::finishNow()
{
    if (!mDone)
        return;
    mAnimation.cancel();
    setProgress(mEnd);
    end();
}

void TransitionRun::end()
{
    restore(mFrom);
    restore(mTo);
    // The callback may destroy this run.
    auto done = std::exchange(mDone, {});
    if (done)
        done();
}

void TransitionRun::apply()
{
    const qreal p = mProgress;
    // Where the movement goes: -1 to the left, 1 to the right.
    const qreal sign = mTransition.direction == ScreenTransition::Direction::Left ? -1 : 1;
    const qreal w = mWidth;
    switch (mTransition.kind) {
    case Kind::None:
        break;
    case Kind::Slide:
        place(mFrom, sign * w * p);
        place(mTo, -sign * w * (1 - p));
        break;
    case Kind::Cover:
        place(mTo, -sign * w * (1 - p));
        break;
    case Kind::Reveal:
        place(mFrom, sign * w * p);
        break;
    case Kind::Cube:
        // The old face turns about the edge it shares with the new one.
        place(mFrom, sign * w * p);
        turn(mFrom, sign < 0 ? w : 0, sign * 90 * p);
        place(mTo, -sign * w * (1 - p));
        turn(mTo, sign < 0 ? 0 : w, -sign * 90 * (1 - p));
        break;
    case Kind::Flip:
        // The old screen turns edge-on in the first half, the new one from edge-on in the second.
        if (mFrom)
            mFrom->setVisible(p < 0.5);
        if (mTo)
            mTo->setVisible(p >= 0.5);
        turn(mFrom, w / 2, -sign * 180 * p);
        turn(mTo, w / 2, -sign * (180 * p - 180));
        break;
    case Kind::FadeIn:
        if (mTo)
            mTo->setAlpha(p);
        break;
    case Kind::FadeOut:
        if (mFrom)
            mFrom->setAlpha(1 - p);
        break;
    case Kind::Crossfade:
        if (mFrom)
            mFrom->setAlpha(1 - p);
        if (mTo)
            mTo->setAlpha(p);
        break;
    }
}

void TransitionRun::place(DisplayObject* screen, qreal x)
{
    if (screen)
        screen->setX(x);
}

void TransitionRun::turn(DisplayObject* screen, qreal originX, qreal degrees)
{
    if (!screen)
        return;
    auto* rotation = screen->transformations().isEmpty()
                         ? nullptr
                         : qobject_cast<QGraphicsRotation*>(screen->transformations().constFirst());
    if (!rotation) {
        rotation = new QGraphicsRotation(this);
        rotation->setAxis(Qt::YAxis);
        screen->setTransformations({rotation});
    }
    rotation->setOrigin(QVector3D(float(originX), float(screen->height() / 2), 0));
    rotation->setAngle(degrees);
}

void TransitionRun::restore(DisplayObject* screen)
{
    if (!screen)
        return;
    screen->setX(0);
    screen->setAlpha(1);
    screen->setVisible(true);
    screen->setTransformations({});
}

} // namespace platform
