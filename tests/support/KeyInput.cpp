/*
 * Sends key events to the first view of the stage's scene, so that a key takes the same way
 * through the view as a real one.
 */
#include "KeyInput.h"

#include "platform/engine/Stage.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace testkit {

bool pressKey(platform::Stage& stage, int key, Qt::KeyboardModifiers modifiers)
{
    const auto views = stage.graphicsScene()->views();
    if (views.isEmpty()) {
        // The failure is recorded here because false alone would look like a key that the app did
        // not take.
        ADD_FAILURE() << "the stage has no view to send keys to; use OffscreenStage";
        return false;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(views.first(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(views.first(), &release);
    // sendEvent() delivers at once, so the press already carries the verdict of its handlers. The
    // release has no part in the result.
    return press.isAccepted();
}

bool pressBack(platform::Stage& stage)
{
    return pressKey(stage, Qt::Key_Back);
}

bool pressMenu(platform::Stage& stage)
{
    return pressKey(stage, Qt::Key_Menu);
}

} // namespace testkit
