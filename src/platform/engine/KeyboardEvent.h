#pragma once

#include "platform/engine/Event.h"

namespace platform {

// A key pressed or released while the stage's window has the focus, sent to the stage.
// A listener that handles the key calls preventDefault(), so the key goes no further.
class KeyboardEvent : public Event
{
public:
    KeyboardEvent(const QString& type, int key, Qt::KeyboardModifiers modifiers)
        : Event(type), mKey(key), mModifiers(modifiers)
    {
    }

    int key() const { return mKey; }
    Qt::KeyboardModifiers modifiers() const { return mModifiers; }

private:
    int mKey;
    Qt::KeyboardModifiers mModifiers;
};

} // namespace platform
