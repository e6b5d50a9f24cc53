#pragma once

#include <QJsonObject>

namespace app {

class ScreenStack;
class ShellAlerts;

// The one receiver of the location service's results: it starts the updates once the
// permission is granted, keeps the first position and stops there, tells the guest when the
// permission is refused, and hands every result on to the active base screen.
class LocationResults
{
public:
    LocationResults(ScreenStack& screens, ShellAlerts& alerts);

    void gpsManager_eventHandler(const QJsonObject& result);

private:
    void showPermissionAlert();

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
};

} // namespace app
