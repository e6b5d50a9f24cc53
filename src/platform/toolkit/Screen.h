#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <functional>

namespace platform {

class DeviceKeyHandlers;
// A full-screen container of the app's navigation. It has no background of its own. While it
// is on the stage, its back and menu handlers take the device's keys (see DeviceKeyDispatcher).
class Screen : public LayoutGroup
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    Screen();

    void setBackButtonHandler(std::function<void()> handler);
    void setMenuButtonHandler(std::function<void()> handler);

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }

private:
    DeviceKeyHandlers* mKeys;
};

} // namespace platform
