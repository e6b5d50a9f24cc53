/*
 * Hands the back and menu handlers to a DeviceKeyHandlers object made with the screen, and holds
 * the one style provider slot of the class.
 */
#include "platform/toolkit/Screen.h"

#include "platform/toolkit/DeviceKeyHandlers.h"

namespace platform {

StyleProviderSlot& Screen::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Screen::Screen() : mKeys(new DeviceKeyHandlers(this)) {}

void Screen::setBackButtonHandler(std::function<void()> handler)
{
    mKeys->setBackHandler(std::move(handler));
}

void Screen::setMenuButtonHandler(std::function<void()> handler)
{
    mKeys->setMenuHandler(std::move(handler));
}

} // namespace platform
