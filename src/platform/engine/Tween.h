#pragma once

#include "platform/engine/Animatable.h"
#include "platform/engine/AnimationHandle.h"

#include <QByteArray>
#include <QEasingCurve>
#include <QList>
#include <QMetaProperty>

#include <functional>

namespace platform {

struct TweenOptions
{
    double delay = 0;
    QEasingCurve easing = QEasingCurve::Linear;
    std::function<void()> onUpdate = {};
    std::function<void()> onComplete = {};
    // Who owns the tween; the target when not given. A disposed owner cancels it.
    QObject* owner = nullptr;
};

// Moves numeric properties (Q_PROPERTY of the target: alpha, x, y, width, scaleX, a layout-data
// value ...) to end values over a duration on the frame clock:
//   Tween::to(image, 0.5, {{"alpha", 0}}, {.easing = QEasingCurve::OutCubic, .onComplete = ...});
// A new tween of a property that a running tween of the same target moves takes that property
// over; a tween left with no property is dropped and its completion never runs. A tween without
// delay and duration completes before to() returns.
class Tween : public Animatable
{
public:
    struct Property
    {
        QByteArray name;
        double to;
    };

    static AnimationHandle to(QObject* target, double duration, const QList<Property>& properties,
                              TweenOptions options = {});

    // Tweens that move the target's property now.
    static int countRunning(const QObject* target, const QByteArray& property = QByteArray());

    Tween(QObject* target, double duration, const QList<Property>& properties, TweenOptions options);

    QObject* target() const { return mTarget; }
    bool moves(const QByteArray& property) const;

protected:
    void advanceTime(double seconds) override;

private:
    struct Channel
    {
        QMetaProperty property;
        double from = 0;
        double to = 0;
    };

    void takeOver(const Tween& newer);
    void start();
    void apply(double progress);

    QPointer<QObject> mTarget;
    double mDuration;
    TweenOptions mOptions;
    QList<Channel> mChannels;
    double mElapsed = 0;
    bool mStarted = false;
};

} // namespace platform
