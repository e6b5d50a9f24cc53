/*
 * Turns stage points into Qt mouse and wheel events, so that a test's input passes through the
 * same view as a guest's. Presses, moves, releases, taps and drags meet in send, which maps the
 * point and delivers to the viewport at once; quickTaps goes through the window instead, because
 * double clicks are recognised there. A stage without a view or window adds a test failure and
 * sends nothing.
 */
#include "TouchInput.h"

#include "platform/engine/Stage.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testkit {

namespace {

QGraphicsView* viewOf(platform::Stage& stage)
{
    // A scene may be shown by several views or by none; the first one takes the input.
    const auto views = stage.graphicsScene()->views();
    return views.isEmpty() ? nullptr : views.first();
}

void send(platform::Stage& stage, QEvent::Type type, const QPointF& point, Qt::MouseButton button,
          Qt::MouseButtons buttons, qint64 timestamp = 0)
{
    QGraphicsView* view = viewOf(stage);
    if (!view) {
        ADD_FAILURE() << "the stage has no view to send input to; use OffscreenStage";
        return;
    }
    // Stage points are scene coordinates, so the view's transform, including its scale and scroll,
    // has to be applied before the viewport can hit the right object.
    const QPointF local = view->viewportTransform().map(point);
    const QPointF global = view->viewport()->mapToGlobal(local);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    event.setTimestamp(ulong(timestamp));
    // sendEvent delivers synchronously, so the handlers have run when this returns and the event
    // can live on the stack.
    QApplication::sendEvent(view->viewport(), &event);
}

QPoint inWindow(QGraphicsView* view, const QPointF& point)
{
    const QPointF local = view->viewportTransform().map(point);
    return view->viewport()->mapTo(view->window(), local).toPoint();
}

} // namespace

void press(platform::Stage& stage, const QPointF& point)
{
    send(stage, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void move(platform::Stage& stage, const QPointF& point)
{
    // Qt reports a move with no changed button; the held left button in the second argument is
    // what makes it a drag.
    send(stage, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void release(platform::Stage& stage, const QPointF& point)
{
    send(stage, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

QPointF centreOf(const platform::DisplayObject* object)
{
    // The centre is taken in the object's own coordinates and then mapped, so scale and position
    // are included.
    return object->mapToScene(QPointF(object->width() / 2, object->height() / 2));
}

void tapAt(platform::Stage& stage, const QPointF& point)
{
    press(stage, point);
    release(stage, point);
}

void tap(platform::DisplayObject* object)
{
    if (!object || !object->stage()) {
        ADD_FAILURE() << "tap on an object that is not on a stage";
        return;
    }
    tapAt(*object->stage(), centreOf(object));
}

void drag(platform::Stage& stage, const QPointF& start, const QPointF& distance, int steps, double seconds)
{
    // Timestamps start well above 0, which stands for "no time".
    const qint64 begin = seconds > 0 ? 1000 : 0;
    // With 0.5 seconds and 10 steps, step 5 gives 1000 + 250 = 1250 and the release comes at 1500.
    auto at = [&](int step) { return seconds > 0 ? begin + qint64(seconds * 1000 * step / steps) : 0; };
    send(stage, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, at(0));
    for (int step = 1; step <= steps; ++step)
        send(stage, QEvent::MouseMove, start + distance * step / steps, Qt::NoButton, Qt::LeftButton,
             at(step));
    send(stage, QEvent::MouseButtonRelease, start + distance, Qt::LeftButton, Qt::NoButton, at(steps));
}

void drag(platform::DisplayObject* object, const QPointF& distance, int steps, double seconds)
{
    if (!object || !object->stage()) {
        ADD_FAILURE() << "drag of an object that is not on a stage";
        return;
    }
    drag(*object->stage(), centreOf(object), distance, steps, seconds);
}

void quickTaps(platform::Stage& stage, const QPointF& point, int count)
{
    QGraphicsView* view = viewOf(stage);
    QWindow* window = view ? view->window()->windowHandle() : nullptr;
    if (!window) {
        ADD_FAILURE() << "the stage has no window to click in; use OffscreenStage";
        return;
    }
    const QPoint at = inWindow(view, point);
    // QTest leaves a double-click interval after each click or double click, so that pairs do
    // not run into each other.
    for (int tap = 0; tap < count; tap += 2) {
        // Each pass covers two taps with one double click; an odd last tap goes alone. A count of
        // 3 gives a double click, then a single click.
        if (tap + 1 < count)
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    }
}

void wheel(platform::Stage& stage, const QPointF& point, int notches)
{
    QGraphicsView* view = viewOf(stage);
    if (!view) {
        ADD_FAILURE() << "the stage has no view to send input to; use OffscreenStage";
        return;
    }
    const QPointF local = view->viewportTransform().map(point);
    const QPointF global = view->viewport()->mapToGlobal(local);
    // Qt counts one wheel step as 120 and a turn towards the user as negative, so positive notches
    // give -120.
    const QPoint notch(0, notches < 0 ? 120 : -120);
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        QWheelEvent event(local, global, QPoint(), notch, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view->viewport(), &event);
    }
}

} // namespace testkit
