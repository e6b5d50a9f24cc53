// NMEA lines through the location replay: the input as a recorded NMEA file, replayed by the
// location service that the app's location manager starts; the last known position and the
// updates of a short while are read. Every position number it reports is finite or null.
#include "FuzzHost.h"

#include "common/utils/managers/GpsManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocationService.h"
#include "platform/device/SimulatedPermissionChecker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>

namespace {

using common::GpsManager;

// Short, so that an input without a fix answers soon.
constexpr int LAST_KNOWN_WAIT_MS = 20;
constexpr int REPLAY_MS = 60;

const QStringList NUMBERS{"accuracy", "altitude", "bearing", "latitude", "longitude", "speed", "time"};

QString recording()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("recording.nmea"));
}

void check(const QJsonObject& result)
{
    for (const QString& key : NUMBERS) {
        const QJsonValue value = result.value(key);
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            fuzzing::fail(QStringLiteral("%1 is not a finite number").arg(key));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    platform::SimulatedPermissionChecker::resetSystem();
    platform::DeviceServices::setLocationServiceFactory(
        [] { return platform::LocationService::createSimulation(recording(), LAST_KNOWN_WAIT_MS); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::writeFile(recording(), fuzzing::bytes(data, size));

    // The manager forgets its listener with the rest of its state after each input.
    GpsManager::callbackListener = check;
    GpsManager::init();
    GpsManager::start();
    QElapsedTimer replay;
    replay.start();
    while (replay.elapsed() < REPLAY_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    GpsManager::reset();
    fuzzing::dropDisposed();
    return 0;
}
