#pragma once

#include "platform/device/DeviceProfile.h"

#include <QString>

#include <optional>

class QCommandLineParser;

namespace platform {

// The start-up options that choose the device and put the desktop's stand-ins in place of a
// phone's facilities, which serve under a phone profile:
//   --device <name>              desktop, android or ios (DeviceProfile)
//   --nmea-file <file>           positions replayed from a recorded NMEA file
//   --scan-picture <file>        the scanner's camera shows these pictures (repeatable)
//   --camera-picture <file>      the photo camera takes this picture (FileCameraCapture)
//   --push-socket <path>         push notifications from the owner-only socket made there
//                                (LocalPushService)
//   --push-opened <payload>      with it, the app was started by opening this notification
//   --deny-permission <name>     the system refuses "location", "camera", "notifications" or
//                                "phone-state"
class DeviceOptions
{
public:
    DeviceOptions() = delete;

    static void addTo(QCommandLineParser& parser);
    // Sets up what the parsed options ask for. On a problem nothing is changed and the
    // text says what is wrong.
    static QString apply(const QCommandLineParser& parser);
    // The device that --device names; nothing when it is not given. Set in force by the
    // caller, which also knows the deployment's choice.
    static std::optional<DeviceProfile::Kind> device(const QCommandLineParser& parser);
};

} // namespace platform
