#pragma once

#include <QPointer>

namespace platform {
class DisplayObject;
class Drawers;
class Image;
} // namespace platform

namespace app {

class LocationResults;
class ScreenStack;
class ShellAlerts;

// The start of an account's content, once its menu data, theme and start notices are ready:
// the live theme's background under the drawers, the start notices and the update notice, the
// signed-in guest's profile requests, location, the restored choices matched against the new
// data, and the first content screen in place of the start-up screens.
class ContentStart
{
public:
    // The background goes into the root, directly beneath the drawers.
    ContentStart(ScreenStack& screens, ShellAlerts& alerts, LocationResults& location,
                 platform::DisplayObject* root, platform::Drawers* drawers);

    void startContent();

private:
    void showBackground();
    void showUpdateNotice();

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    LocationResults& mLocation;
    platform::DisplayObject* mRoot;
    platform::Drawers* mDrawers;
    QPointer<platform::Image> mBg;
    bool _updateNotificationShowed = false;
};

} // namespace app
