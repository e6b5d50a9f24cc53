/*
 * Keeps a panel's key handlers registered with the dispatcher of whatever stage the panel is on.
 * stageHandler() follows the panel on and off the stage, while the dispatcher asks handles() and
 * then calls handle().
 */
#include "platform/toolkit/DeviceKeyHandlers.h"

#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/DeviceKeyDispatcher.h"

namespace platform {

DeviceKeyHandlers::DeviceKeyHandlers(DisplayObject* panel) : QObject(panel), mPanel(panel)
{
    panel->addEventListener(Event::ADDED_TO_STAGE, this, &DeviceKeyHandlers::stageHandler);
    panel->addEventListener(Event::REMOVED_FROM_STAGE, this, &DeviceKeyHandlers::stageHandler);
    // For a panel already on the stage ADDED_TO_STAGE has passed, so it registers here.
    if (panel->isOnStage()) {
        mDispatcher = DeviceKeyDispatcher::forStage(panel->stage());
        mDispatcher->add(this);
    }
}

void DeviceKeyHandlers::clear()
{
    mBack = {};
    mMenu = {};
}

bool DeviceKeyHandlers::handles(DeviceKey key) const
{
    return bool(key == DeviceKey::Back ? mBack : mMenu);
}

void DeviceKeyHandlers::handle(DeviceKey key) const
{
    // The handler may replace itself, or end the panel.
    const Handler handler = key == DeviceKey::Back ? mBack : mMenu;
    if (handler)
        handler();
}

void DeviceKeyHandlers::stageHandler(Event& event)
{
    // Done for both events, so that no entry stays with a former stage's dispatcher.
    if (mDispatcher)
        mDispatcher->remove(this);
    mDispatcher = nullptr;
    if (event.type() == Event::ADDED_TO_STAGE && mPanel) {
        mDispatcher = DeviceKeyDispatcher::forStage(mPanel->stage());
        if (mDispatcher)
            mDispatcher->add(this);
    }
}

} // namespace platform
