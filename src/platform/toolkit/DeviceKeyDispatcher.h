#pragma once

#include "platform/toolkit/DeviceKey.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace platform {

class DeviceKeyHandlers;
class KeyboardEvent;
class Stage;

// Hands the stage's back and menu keys to the panels on it. Pop-ups come first, in the order
// they were opened; then the other panels, those with the fewest containers between them and
// the stage first and, at equal depth, in the order they were placed. The first panel with a
// handler for the key takes it, alone; a key that no panel takes goes on to the platform.
class DeviceKeyDispatcher : public QObject
{
    Q_OBJECT
public:
    // The stage's dispatcher, made on first use; null without a stage.
    static DeviceKeyDispatcher* forStage(Stage* stage);

    void add(DeviceKeyHandlers* handlers);
    void remove(DeviceKeyHandlers* handlers);

    // Gives the key to the panel that takes it; false when none does.
    bool dispatch(DeviceKey key);

private:
    explicit DeviceKeyDispatcher(Stage* stage);
    void keyDownHandler(KeyboardEvent& event);

    Stage* mStage;
    // In the order they were placed.
    QList<QPointer<DeviceKeyHandlers>> mHandlers;
};

} // namespace platform
