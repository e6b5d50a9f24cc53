#pragma once

#include "platform/engine/Touch.h"

#include <QHash>
#include <QList>
#include <QPointer>

namespace platform {

class DisplayObject;
class Stage;

// Turns raw touch phases into touch events: a touch goes to the object it began on (the
// deepest touchable object under it, or the stage), whatever it moves over afterwards, and
// bubbles up the way that object had then. So the containers a touch began in see it to its
// end even when the object leaves the display tree meanwhile (a page that rebuilds its rows).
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
        // The object the touch began on, then its parents up to the stage.
        QList<QPointer<DisplayObject>> way;
        QPointer<DisplayObject> claimer;
        QPointF start;
        QPointF last;
    };

    Stage* mStage;
    QHash<int, State> mTouches;
};

} // namespace platform
