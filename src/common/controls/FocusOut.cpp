/*
 * Releases a text field's focus at three levels in turn: the toolkit's focus manager, the field
 * itself and the graphics scene.
 */
#include "common/controls/FocusOut.h"

#include "platform/engine/Stage.h"
#include "platform/toolkit/FocusManager.h"
#include "platform/toolkit/TextField.h"

#include <QGraphicsScene>

namespace common {

void focusOut(platform::TextField* field)
{
    // A null field is accepted, which lets Input::focusOut() be called before its inner field
    // exists.
    if (!field)
        return;
    platform::Stage* stage = field->stage();
    if (platform::FocusManager* manager = platform::FocusManager::forStage(stage))
        manager->clearFocus();
    field->clearFocus();
    // With a null item the scene is left with no focus item at all, whichever item held the focus.
    if (stage)
        stage->graphicsScene()->setFocusItem(nullptr);
}

} // namespace common
