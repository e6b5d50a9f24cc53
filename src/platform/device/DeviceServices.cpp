#include "platform/device/DeviceServices.h"

#include "platform/device/CameraFrameSource.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/LocalPushService.h"
#include "platform/device/SimulatedPermissionChecker.h"

namespace platform {

namespace {

struct Factories
{
    DeviceServices::Factory<PermissionChecker> permissions = [] {
        return std::make_unique<SimulatedPermissionChecker>();
    };
    DeviceServices::Factory<LocationService> location = &LocationService::createDefault;
    DeviceServices::Factory<CodeScanner> scanner = [] {
        return std::make_unique<CodeScanner>(CameraFrameSource::createDefault());
    };
    DeviceServices::Factory<CameraCapture> camera = &CameraCapture::createDefault;
    // A phone profile's stand-in registers, but hears no notification until --push-socket
    // opens its socket.
    DeviceServices::Factory<PushService> push = []() -> std::unique_ptr<PushService> {
        if (!DeviceProfile::isPhone())
            return nullptr;
        return std::make_unique<LocalPushService>();
    };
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

std::unique_ptr<CodeScanner> DeviceServices::createCodeScanner()
{
    return factories().scanner();
}

std::unique_ptr<PushService> DeviceServices::createPushService()
{
    return factories().push();
}

std::unique_ptr<CameraCapture> DeviceServices::createCameraCapture()
{
    return factories().camera();
}

void DeviceServices::setPermissionCheckerFactory(Factory<PermissionChecker> factory)
{
    factories().permissions = std::move(factory);
}

void DeviceServices::setLocationServiceFactory(Factory<LocationService> factory)
{
    factories().location = std::move(factory);
}

void DeviceServices::setCodeScannerFactory(Factory<CodeScanner> factory)
{
    factories().scanner = std::move(factory);
}

void DeviceServices::setPushServiceFactory(Factory<PushService> factory)
{
    factories().push = std::move(factory);
}

void DeviceServices::setCameraCaptureFactory(Factory<CameraCapture> factory)
{
    factories().camera = std::move(factory);
}

void DeviceServices::reset()
{
    factories() = Factories();
}

} // namespace platform
