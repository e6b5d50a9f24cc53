#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

class DisplayObject;
class TouchEvent;

// Sends TRIGGERED from its target when a touch begins on the target, ends over it, and was not
// claimed as a drag by another object meanwhile. A disabled target is never triggered.
// It belongs to its target.
class TapRecognizer : public QObject
{
    Q_OBJECT
public:
    explicit TapRecognizer(DisplayObject* target);

private:
    void touchHandler(TouchEvent& event);

    QPointer<DisplayObject> mTarget;
    int mTouchId = -1;
};

} // namespace platform
