#pragma once

#include "common/models/DeviceModel.h"
#include "platform/device/DeviceInfo.h"

#include <QString>

namespace common {

// Facts about the device and the installed app edition.
class Device
{
public:
    static void initStage(int stageWidth, int stageHeight);
    static int stageWidth();
    static int stageHeight();
    // The content scale factor with its fraction dropped.
    static int scaleFactor();

    // Built on first read, then kept for the whole run.
    static const DeviceModel& data();

    // The edition's identifier (the key of the per-edition tables) and version.
    static QString appId();
    static QString appVersion();
    static void setApplication(const QString& id, const QString& version);

    // Hashed anew on each read; null on a phone that gives no id.
    static QString deviceId();

    static QString gcmToken();
    static void setGcmToken(const QString& token);
    static bool isGrantedReadPhoneState();
    static void setGrantedReadPhoneState(bool granted);

    // The push question is never asked again: reading always gives false.
    static bool askToEnablePush() { return false; }
    static void setAskToEnablePush(bool) {}

    // From the platform code, so they follow the device profile chosen at start
    // (platform::DeviceProfile, the one place that says which device the app runs as).
    static bool isIos();
    static bool isAndroid();
    static bool isMobile();
    static bool isDesktop();
    static bool isTablet();

    // Replaces what the platform reports: the start's device profile, tests, other platforms.
    static void setPlatform(const platform::DeviceInfo& info);
    static void reset();
};

} // namespace common
