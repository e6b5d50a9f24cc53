#pragma once

#include <Qt>

namespace platform {
class Stage;
}

namespace testkit {

// A real key press and release sent to the stage's view. Gives true when the app took the
// press (the view did not pass it on).
bool pressKey(platform::Stage& stage, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The device's back key (Qt::Key_Back) and menu key (Qt::Key_Menu).
bool pressBack(platform::Stage& stage);
bool pressMenu(platform::Stage& stage);

} // namespace testkit
