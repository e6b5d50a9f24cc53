#pragma once

#include "platform/toolkit/DeviceKey.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {

class DeviceKeyDispatcher;
class DisplayObject;
class Event;

// The back- and menu-key handlers of one panel (a screen, a pop-up, a drawer container). While
// the panel is on the stage its handlers take part in the stage's key dispatch (see
// DeviceKeyDispatcher); a key without a handler here goes on to the next panel. It belongs to
// its panel.
class DeviceKeyHandlers : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit DeviceKeyHandlers(DisplayObject* panel);

    DisplayObject* panel() const { return mPanel; }

    void setBackHandler(Handler handler) { mBack = std::move(handler); }
    void setMenuHandler(Handler handler) { mMenu = std::move(handler); }
    void clear();

    bool handles(DeviceKey key) const;
    void handle(DeviceKey key) const;

private:
    void stageHandler(Event& event);

    QPointer<DisplayObject> mPanel;
    QPointer<DeviceKeyDispatcher> mDispatcher;
    Handler mBack;
    Handler mMenu;
};

} // namespace platform
