#include "common/utils/managers/GpsManager.h"

#include "common/utils/Device.h"
#include "platform/device/DeviceServices.h"

#include <memory>

namespace common {

namespace {

using platform::Permission;
using platform::PermissionStatus;

struct State
{
    std::unique_ptr<platform::PermissionChecker> permissions;
    PermissionStatus permissionState = PermissionStatus::NotDetermined;
    std::unique_ptr<platform::LocationService> service;
    QMetaObject::Connection updates;
};

State& state()
{
    static State instance;
    return instance;
}

void report(const QJsonObject& result)
{
    if (GpsManager::callbackListener)
        GpsManager::callbackListener(result);
}

QJsonObject outcome(const QString& method, const QString& result)
{
    return {{QStringLiteral("method"), method}, {QStringLiteral("result"), result}};
}

QJsonObject positionResult(QJsonObject position)
{
    position.insert(QStringLiteral("method"), GpsManager::method_gps_update);
    position.insert(QStringLiteral("result"), GpsManager::result_success);
    return position;
}

void onLastKnown(const QJsonObject& position)
{
    if (position.isEmpty())
        report(outcome(GpsManager::method_gps_last_location, GpsManager::result_false));
    else
        report(positionResult(position));
}

void onPermissionAnswer(bool granted)
{
    if (granted)
        GpsManager::init();
    else
        report(outcome(GpsManager::method_gps_permishions_check, GpsManager::result_false));
}

} // namespace

void GpsManager::checkPermissions()
{
    State& s = state();
    if (!s.permissions)
        s.permissions = platform::DeviceServices::createPermissionChecker();
    s.permissionState = s.permissions->check(Permission::Location);
    // Only a phone asks.
    if (Device::isMobile() && (s.permissionState == PermissionStatus::NotDetermined ||
                               s.permissionState == PermissionStatus::Denied))
        s.permissions->request(Permission::Location, &onPermissionAnswer);
}

void GpsManager::init()
{
    checkPermissions();
    State& s = state();
    if (s.service || !Device::isMobile() || s.permissionState != PermissionStatus::Granted)
        return;
    s.service = platform::DeviceServices::createLocationService();
    if (!s.service)
        return;
    QObject::connect(s.service.get(), &platform::LocationService::lastKnownAnswered, &onLastKnown);
    s.service->requestLastKnown();
    report(outcome(method_gps_permishions_check, result_success));
}

void GpsManager::start()
{
    State& s = state();
    if (!s.service)
        return;
    if (!s.updates)
        s.updates = QObject::connect(s.service.get(), &platform::LocationService::positionUpdated,
                                     [](const QJsonObject& position) { report(positionResult(position)); });
    s.service->startUpdates(UPDATE_INTERVAL_MS);
}

void GpsManager::stop()
{
    State& s = state();
    if (!s.service)
        return;
    QObject::disconnect(s.updates);
    s.updates = {};
    s.service->stopUpdates();
}

bool GpsManager::permissionGrated()
{
    return state().permissionState == PermissionStatus::Granted;
}

void GpsManager::reset()
{
    state() = State();
    callbackListener = nullptr;
}

} // namespace common
