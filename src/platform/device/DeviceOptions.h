#pragma once

#include <QString>

class QCommandLineParser;

namespace platform {

// The start-up options that put the desktop's stand-ins in place of a phone's facilities:
//   --nmea-file <file>           positions replayed from a recorded NMEA file
//   --scan-picture <file>        the scanner's camera shows these pictures (repeatable)
//   --push-socket                a push service fed from the local socket (LocalPushService)
//   --push-opened <payload>      with it, the app was started by opening this notification
//   --deny-permission <name>     the system refuses "location", "camera" or "notifications"
class DeviceOptions
{
public:
    DeviceOptions() = delete;

    static void addTo(QCommandLineParser& parser);
    // Sets up what the parsed options ask for. On a problem nothing is changed and the
    // text says what is wrong.
    static QString apply(const QCommandLineParser& parser);
};

} // namespace platform
