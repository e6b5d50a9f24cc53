#pragma once

#include "platform/device/CameraCapture.h"
#include "platform/device/CodeScanner.h"
#include "platform/device/LocationService.h"
#include "platform/device/PermissionChecker.h"
#include "platform/device/PushService.h"

#include <functional>
#include <memory>

namespace platform {

// Where the app gets its device facilities. Each is made on demand by a factory that the
// start-up options, the demo and tests may replace, so the app's own code is the same on
// a phone, on the desktop and under test.
class DeviceServices
{
public:
    DeviceServices() = delete;

    template <class T> using Factory = std::function<std::unique_ptr<T>()>;

    static std::unique_ptr<PermissionChecker> createPermissionChecker();
    // Null where the device has no location service.
    static std::unique_ptr<LocationService> createLocationService();
    // Always a scanner; one without a camera is not supported.
    static std::unique_ptr<CodeScanner> createCodeScanner();
    // Always a camera; a desktop without one lets the guest pick a picture file.
    static std::unique_ptr<CameraCapture> createCameraCapture();
    // Null where the device has no push service, as a desktop has none; under a phone
    // profile the local stand-in (LocalPushService).
    static std::unique_ptr<PushService> createPushService();

    static void setPermissionCheckerFactory(Factory<PermissionChecker> factory);
    static void setLocationServiceFactory(Factory<LocationService> factory);
    static void setCodeScannerFactory(Factory<CodeScanner> factory);
    static void setPushServiceFactory(Factory<PushService> factory);
    static void setCameraCaptureFactory(Factory<CameraCapture> factory);

    // The desktop's own facilities again.
    static void reset();
};

} // namespace platform
