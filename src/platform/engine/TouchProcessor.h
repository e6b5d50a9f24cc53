#pragma once

#include "platform/engine/Touch.h"

#include <QHash>
#include <QPointer>

namespace platform {

class DisplayObject;
class Stage;

// Turns raw touch phases into touch events: a touch goes to the object it began on (the
// deepest touchable object under it, or the stage), whatever it moves over afterwards.
class TouchProcessor
{
public:
    explicit TouchProcessor(Stage* stage) : mStage(stage) {}

    void process(int id, TouchPhase phase, const QPointF& position, qint64 timestamp = 0);

    void claim(int id, DisplayObject* claimer);
    DisplayObject* claimedBy(int id) const;
    bool isActive(int id) const { return mTouches.contains(id); }

private:
    struct State
    {
        QPointer<DisplayObject> target;
        QPointer<DisplayObject> claimer;
        QPointF start;
        QPointF last;
    };

    Stage* mStage;
    QHash<int, State> mTouches;
};

} // namespace platform
