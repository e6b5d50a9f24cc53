#pragma once

#include <QJsonObject>
#include <QString>

namespace app {

// The deployment settings: server addresses, push sender, social-network hosts, the
// running edition and the rows of the per-edition tables. The build ships them in
// config/deployment.json, compiled in as the default.
class Deployment
{
public:
    // The settings in force; the built-in file until another is loaded.
    static const QJsonObject& settings();

    // Replaces the settings with another file's; false, and nothing changes, when the
    // file cannot be read or holds no JSON object.
    static bool load(const QString& path);

    // Makes the device report the edition the settings name.
    static void applyApplication();

    // The device profile that the settings' "device" names ("desktop", "android", "ios"), so
    // that a kiosk edition runs as a phone; null when they name none.
    static QString deviceName();

    // Back to the built-in file.
    static void reset();
};

} // namespace app
