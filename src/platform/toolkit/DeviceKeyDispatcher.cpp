/*
 * Picks the one panel that answers a back or menu key. The dispatcher is a direct child of its
 * stage, which is how forStage() finds it again, and it listens there for KEY_DOWN.
 * keyDownHandler() translates the key and dispatch() ranks the registered panels; the event's
 * default is prevented only when one of them took the key.
 */
#include "platform/toolkit/DeviceKeyDispatcher.h"

#include "platform/engine/KeyboardEvent.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/DeviceKeyHandlers.h"
#include "platform/toolkit/PopUpManager.h"

namespace platform {

namespace {
int depthOf(const DisplayObject* object)
{
    int depth = 0;
    for (const DisplayObject* parent = object->parentObject(); parent; parent = parent->parentObject())
        ++depth;
    return depth;
}
} // namespace

DeviceKeyDispatcher* DeviceKeyDispatcher::forStage(Stage* stage)
{
    if (!stage)
        return nullptr;
    if (auto* dispatcher = stage->findChild<DeviceKeyDispatcher*>(QString(), Qt::FindDirectChildrenOnly))
        return dispatcher;
    return new DeviceKeyDispatcher(stage);
}

DeviceKeyDispatcher::DeviceKeyDispatcher(Stage* stage) : QObject(stage), mStage(stage)
{
    stage->addEventListener(Event::KEY_DOWN, this, &DeviceKeyDispatcher::keyDownHandler);
}

void DeviceKeyDispatcher::add(DeviceKeyHandlers* handlers)
{
    // Avoids a double entry and moves handlers that are added again to the end of the order.
    remove(handlers);
    mHandlers.append(handlers);
}

void DeviceKeyDispatcher::remove(DeviceKeyHandlers* handlers)
{
    mHandlers.removeIf(
        [handlers](const QPointer<DeviceKeyHandlers>& each) { return !each || each == handlers; });
}

bool DeviceKeyDispatcher::dispatch(DeviceKey key)
{
    const PopUpManager* popUps = PopUpManager::forStage(mStage);
    const QList<DisplayObject*> openPopUps = popUps->popUps();
    auto rank = [&openPopUps](const DisplayObject* panel) {
        // The lower pair wins: an open pop-up at position 3 gives (0, 3), which beats even a panel
        // at depth 0 with (1, 0).
        const auto popUp = openPopUps.indexOf(const_cast<DisplayObject*>(panel));
        return popUp >= 0 ? std::pair(0, int(popUp)) : std::pair(1, depthOf(panel));
    };
    DeviceKeyHandlers* chosen = nullptr;
    std::pair<int, int> chosenRank;
    for (const auto& handlers : std::as_const(mHandlers)) {
        if (!handlers || !handlers->panel() || !handlers->handles(key) ||
            handlers->panel()->stage() != mStage)
            continue;
        const auto panelRank = rank(handlers->panel());
        // Strictly less, so that among equal ranks the panel placed first keeps the key.
        if (!chosen || panelRank < chosenRank) {
            chosen = handlers;
            chosenRank = panelRank;
        }
    }
    if (!chosen)
        return false;
    // Called after the loop, because a handler may close panels and so change mHandlers.
    chosen->handle(key);
    return true;
}

void DeviceKeyDispatcher::keyDownHandler(KeyboardEvent& event)
{
    if (event.isDefaultPrevented())
        return;
    if (const auto key = deviceKeyOf(event.key(), event.modifiers()); key && dispatch(*key))
        event.preventDefault();
}

} // namespace platform
