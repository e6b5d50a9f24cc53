#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

namespace platform {

class DisplayObject;
class TouchEvent;

// Sends TRIGGERED from its target when a touch begins on the target, ends over it, and was not
// claimed as a drag by another object meanwhile. A disabled target is never triggered. With a
// tap zone, the touch must also begin and end at points of the target (in its own coordinates)
// that the zone takes. It belongs to its target.
class TapRecognizer : public QObject
{
    Q_OBJECT
public:
    using Zone = std::function<bool(const QPointF& local)>;

    explicit TapRecognizer(DisplayObject* target);

    void setZone(Zone zone) { mZone = std::move(zone); }

private:
    void touchHandler(TouchEvent& event);
    bool inZone(const TouchEvent& event) const;

    QPointer<DisplayObject> mTarget;
    Zone mZone;
    int mTouchId = -1;
};

} // namespace platform
