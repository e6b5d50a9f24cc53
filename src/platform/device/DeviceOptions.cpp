#include "platform/device/DeviceOptions.h"

#include "platform/device/DeviceServices.h"
#include "platform/device/FileCameraCapture.h"
#include "platform/device/LocalPushService.h"
#include "platform/device/NmeaSentence.h"
#include "platform/device/PictureFrameSource.h"
#include "platform/device/SimulatedPermissionChecker.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

namespace platform {

namespace {

const QString DEVICE = QStringLiteral("device");
const QString NMEA_FILE = QStringLiteral("nmea-file");
const QString SCAN_PICTURE = QStringLiteral("scan-picture");
const QString CAMERA_PICTURE = QStringLiteral("camera-picture");
const QString PUSH_SOCKET = QStringLiteral("push-socket");
const QString PUSH_OPENED = QStringLiteral("push-opened");
const QString DENY_PERMISSION = QStringLiteral("deny-permission");

const QMap<QString, Permission> PERMISSIONS{
    {QStringLiteral("location"), Permission::Location},
    {QStringLiteral("camera"), Permission::Camera},
    {QStringLiteral("notifications"), Permission::Notifications},
    {QStringLiteral("phone-state"), Permission::PhoneState},
};

QString unreadable(const QStringList& files)
{
    for (const QString& file : files)
        if (!QFileInfo(file).isReadable())
            return QStringLiteral("cannot read %1").arg(file);
    return {};
}

// A recording that would never give a position.
QString withoutAFix(const QStringList& recordings)
{
    for (const QString& recording : recordings) {
        QFile file(recording);
        if (file.open(QIODevice::ReadOnly) && !NmeaSentence::holdsAFix(file.readAll()))
            return QStringLiteral("no position in %1").arg(recording);
    }
    return {};
}

} // namespace

void DeviceOptions::addTo(QCommandLineParser& parser)
{
    parser.addOptions({
        {DEVICE, QStringLiteral("Run as this device: desktop (the default), android or ios."),
         QStringLiteral("name")},
        {NMEA_FILE, QStringLiteral("Replay positions from a recorded NMEA file."), QStringLiteral("file")},
        {SCAN_PICTURE, QStringLiteral("Let the code scanner's camera show a picture."),
         QStringLiteral("file")},
        {CAMERA_PICTURE, QStringLiteral("Let the photo camera take a picture from a file."),
         QStringLiteral("file")},
        {PUSH_SOCKET, QStringLiteral("Take push notifications from an owner-only socket made there."),
         QStringLiteral("path")},
        {PUSH_OPENED, QStringLiteral("Start as if this push notification was opened."),
         QStringLiteral("payload")},
        {DENY_PERMISSION,
         QStringLiteral("Let the system refuse location, camera, notifications or phone-state."),
         QStringLiteral("name")},
    });
}

QString DeviceOptions::apply(const QCommandLineParser& parser)
{
    const QStringList nmea = parser.values(NMEA_FILE);
    const QStringList pictures = parser.values(SCAN_PICTURE);
    const QStringList cameraPictures = parser.values(CAMERA_PICTURE);
    QString problem = unreadable(nmea + pictures + cameraPictures);
    if (problem.isEmpty())
        problem = withoutAFix(nmea);
    for (const QString& name : parser.values(DENY_PERMISSION))
        if (!PERMISSIONS.contains(name))
            problem = QStringLiteral("no permission named %1").arg(name);
    if (parser.isSet(DEVICE) && !device(parser))
        problem = QStringLiteral("no device named %1; desktop, android or ios").arg(parser.value(DEVICE));
    if (parser.isSet(PUSH_OPENED) && !parser.isSet(PUSH_SOCKET))
        problem = QStringLiteral("--push-opened needs --push-socket");
    if (!problem.isEmpty())
        return problem;

    if (!nmea.isEmpty())
        DeviceServices::setLocationServiceFactory(
            [file = nmea.last()] { return LocationService::createSimulation(file); });
    if (!pictures.isEmpty())
        DeviceServices::setCodeScannerFactory([pictures] {
            return std::make_unique<CodeScanner>(std::make_unique<PictureFrameSource>(pictures));
        });
    if (!cameraPictures.isEmpty())
        DeviceServices::setCameraCaptureFactory(
            [file = cameraPictures.last()] { return std::make_unique<FileCameraCapture>(file); });
    if (parser.isSet(PUSH_SOCKET))
        DeviceServices::setPushServiceFactory(
            [path = parser.value(PUSH_SOCKET), opened = parser.value(PUSH_OPENED)] {
                auto service = std::make_unique<LocalPushService>();
                if (!service->listen(path))
                    qWarning("push socket %s is in use or cannot be made", qPrintable(path));
                if (!opened.isEmpty())
                    // Once the app has connected to the new service.
                    QTimer::singleShot(0, service.get(), [service = service.get(), opened] {
                        service->deliver(LocalPushService::Delivery::Opened, opened, false);
                    });
                return service;
            });
    for (const QString& name : parser.values(DENY_PERMISSION)) {
        SimulatedPermissionChecker::setSystemStatus(PERMISSIONS.value(name), PermissionStatus::Denied);
        SimulatedPermissionChecker::setGuestAnswer(PERMISSIONS.value(name), false);
    }
    return {};
}

std::optional<DeviceProfile::Kind> DeviceOptions::device(const QCommandLineParser& parser)
{
    if (!parser.isSet(DEVICE))
        return std::nullopt;
    return DeviceProfile::fromName(parser.value(DEVICE));
}

} // namespace platform
