#include "platform/device/CameraFrameSource.h"

#include "platform/device/MediaModule.h"
#include "platform/device/MediaModuleLoader.h"

namespace platform {

std::unique_ptr<CameraFrameSource> CameraFrameSource::createDefault()
{
    MediaModule* scanner = MediaModuleLoader::module();
    std::unique_ptr<Camera> camera = scanner ? scanner->createDefaultCamera() : nullptr;
    if (!camera)
        return nullptr;
    return std::make_unique<CameraFrameSource>(std::move(camera));
}

CameraFrameSource::CameraFrameSource(std::unique_ptr<Camera> camera, QObject* parent)
    : FrameSource(parent), mCamera(std::move(camera))
{
    mCamera->setFrameListener([this](const QImage& frame) { emit frameReady(frame); });
}

void CameraFrameSource::start()
{
    mCamera->start();
}

void CameraFrameSource::stop()
{
    mCamera->stop();
}

} // namespace platform
