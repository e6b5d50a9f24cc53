#pragma once

#include <QPointF>

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace testkit {

// Real mouse events sent to the stage's view, at stage points or at an object's centre.
void press(platform::Stage& stage, const QPointF& point);
void move(platform::Stage& stage, const QPointF& point);
void release(platform::Stage& stage, const QPointF& point);

// The centre of the object's box, in stage points.
QPointF centreOf(const platform::DisplayObject* object);

// Press and release on the object's centre.
void tap(platform::DisplayObject* object);
void tapAt(platform::Stage& stage, const QPointF& point);
// Press at the start, move in steps to start + distance, release there. With a duration the
// events carry timestamps over that time, so the release has a speed (a fling).
void drag(platform::Stage& stage, const QPointF& start, const QPointF& distance, int steps = 10,
          double seconds = 0);
void drag(platform::DisplayObject* object, const QPointF& distance, int steps = 10, double seconds = 0);

// Taps in quick succession through the window, as the window system delivers a pointer's clicks:
// every second press comes within the double-click interval and arrives as a double click.
void quickTaps(platform::Stage& stage, const QPointF& point, int count);

// Mouse wheel notches over the point; positive notches turn the wheel towards the guest
// (the content moves up).
void wheel(platform::Stage& stage, const QPointF& point, int notches);

} // namespace testkit
