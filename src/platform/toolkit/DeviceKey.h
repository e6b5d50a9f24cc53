#pragma once

#include <Qt>

#include <optional>

namespace platform {

// The device's own keys that the app answers: a phone's back and menu keys, and on a desktop
// Esc, Alt+Left and Qt::Key_Back for back, Qt::Key_Menu and F10 for the menu.
enum class DeviceKey
{
    Back,
    Menu,
};

std::optional<DeviceKey> deviceKeyOf(int key, Qt::KeyboardModifiers modifiers);

} // namespace platform
