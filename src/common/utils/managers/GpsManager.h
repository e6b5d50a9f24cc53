#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

namespace common {

// The app's one access to the device position. It asks for the location permission,
// starts the location service once that is granted, reports the last known position, and
// starts and stops continuous updates. Every outcome goes to callbackListener as
// {"method", "result"}, positions with their eight position keys as well.
class GpsManager
{
public:
    GpsManager() = delete;

    inline static const QString method_gps_permishions_check = QStringLiteral("METHOD_GPS_PERMISHIONS_CHECK");
    inline static const QString method_gps_update = QStringLiteral("METHOD_GPS_UPDATE");
    inline static const QString method_gps_last_location = QStringLiteral("METHOD_GPS_LAST_LOCATION");
    // Reserved for address look-ups, which this service does not make.
    inline static const QString method_gps_get_address = QStringLiteral("METHOD_GPS_GET_ADDRESS");
    inline static const QString method_gps_get_coords = QStringLiteral("METHOD_GPS_GET_COORDS");

    inline static const QString result_success = QStringLiteral("RESULT_SUCCESS");
    inline static const QString result_false = QStringLiteral("RESULT_FALSE");

    static constexpr int UPDATE_INTERVAL_MS = 3000;

    using Callback = std::function<void(const QJsonObject& result)>;
    // Results are dropped while it is unset.
    inline static Callback callbackListener;

    // Checks (and on a phone, if needed, asks for) the permission; the first time it is granted
    // on a phone, starts the service, asks for the last known position and reports the
    // successful check. On a desktop, or where the device has no location service, nothing
    // starts and nothing is reported.
    static void init();
    // Continuous updates every 3 s; nothing before the service has started.
    static void start();
    static void stop();
    // The permission step of init, alone; a refusal of the question is reported.
    static void checkPermissions();
    // The last check found the permission granted.
    static bool permissionGrated();

    // Back to the start of the run, for tests.
    static void reset();
};

} // namespace common
