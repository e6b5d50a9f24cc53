/*
 * Maps a key press to the device key it stands for, or to nothing.
 */
#include "platform/toolkit/DeviceKey.h"

namespace platform {

std::optional<DeviceKey> deviceKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return DeviceKey::Back;
    case Qt::Key_Left:
        // Alt may come with further modifiers; a plain left arrow is not taken.
        if (modifiers.testFlag(Qt::AltModifier))
            return DeviceKey::Back;
        return std::nullopt;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        return DeviceKey::Menu;
    default:
        return std::nullopt;
    }
}

} // namespace platform
