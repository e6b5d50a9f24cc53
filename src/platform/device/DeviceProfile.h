#pragma once

#include <QString>

#include <optional>

namespace platform {

// Which device the app runs as: the one question to ask about it. A phone build is that
// phone; a desktop build is the desktop unless the start chose a phone (--device android or
// ios, or the deployment settings of a kiosk edition). Under a phone profile the platform
// code, the device facts and the device ids are a phone's, and every phone facility is
// served by its desktop stand-in behind the phone's interface; nothing else changes.
// Chosen once at start, before the first read of the device facts.
class DeviceProfile
{
public:
    enum class Kind
    {
        Desktop,
        Android,
        Ios,
    };

    DeviceProfile() = delete;

    static Kind current();
    // Android or iOS.
    static bool isPhone();

    static void set(Kind kind);
    // "desktop", "android" or "ios"; nothing for any other text.
    static std::optional<Kind> fromName(const QString& name);
    static QString name(Kind kind);

    // The build's own device again.
    static void reset();
};

} // namespace platform
