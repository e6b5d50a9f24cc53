/*
 * Keeps at most one manager per stage as a direct child of it, so the stage owns the manager and
 * finding it is a child search; a focus change tells the old field first, then the new one.
 */
#include "platform/toolkit/FocusManager.h"

#include "platform/engine/Stage.h"
#include "platform/toolkit/TextField.h"

namespace platform {

FocusManager::FocusManager(Stage* stage) : QObject(stage) {}

void FocusManager::setEnabledForStage(Stage* stage, bool enabled)
{
    if (!stage)
        return;
    FocusManager* manager = forStage(stage);
    if (enabled && !manager)
        new FocusManager(stage);
    else if (!enabled && manager)
        delete manager;
}

FocusManager* FocusManager::forStage(const Stage* stage)
{
    return stage ? stage->findChild<FocusManager*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void FocusManager::setFocus(TextField* field)
{
    if (field == mFocus)
        return;
    TextField* previous = mFocus;
    // Set before either field is told, so a field that calls back with the same target returns at
    // once.
    mFocus = field;
    if (previous)
        previous->clearFocus();
    if (field && !field->hasFocus())
        field->setFocus();
}

void FocusManager::clearFocus()
{
    setFocus(nullptr);
}

} // namespace platform
