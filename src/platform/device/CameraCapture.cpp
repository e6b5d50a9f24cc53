#include "platform/device/CameraCapture.h"

#include "platform/device/FileCameraCapture.h"
#include "platform/device/MediaModule.h"
#include "platform/device/MediaModuleLoader.h"
#include "platform/device/ModuleCameraCapture.h"

namespace platform {

std::unique_ptr<CameraCapture> CameraCapture::createDefault()
{
    MediaModule* media = MediaModuleLoader::module();
    std::unique_ptr<StillCamera> camera = media ? media->createStillCamera() : nullptr;
    if (!camera)
        return std::make_unique<FileCameraCapture>();
    return std::make_unique<ModuleCameraCapture>(std::move(camera));
}

} // namespace platform
