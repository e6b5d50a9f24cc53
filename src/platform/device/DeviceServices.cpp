#include "platform/device/DeviceServices.h"

#include "platform/device/SimulatedPermissionChecker.h"

namespace platform {

namespace {

struct Factories
{
    DeviceServices::Factory<PermissionChecker> permissions = [] {
        return std::make_unique<SimulatedPermissionChecker>();
    };
    DeviceServices::Factory<LocationService> location = &LocationService::createDefault;
};

Factories& factories()
{
    static Factories instance;
    return instance;
}

} // namespace

std::unique_ptr<PermissionChecker> DeviceServices::createPermissionChecker()
{
    return factories().permissions();
}

std::unique_ptr<LocationService> DeviceServices::createLocationService()
{
    return factories().location();
}

void DeviceServices::setPermissionCheckerFactory(Factory<PermissionChecker> factory)
{
    factories().permissions = std::move(factory);
}

void DeviceServices::setLocationServiceFactory(Factory<LocationService> factory)
{
    factories().location = std::move(factory);
}

void DeviceServices::reset()
{
    factories() = Factories();
}

} // namespace platform
