#include "platform/device/CameraCapture.h"

#include "platform/device/FileCameraCapture.h"
#include "platform/device/MultimediaCameraCapture.h"

#include <QMediaDevices>

namespace platform {

std::unique_ptr<CameraCapture> CameraCapture::createDefault()
{
    if (QMediaDevices::videoInputs().isEmpty())
        return std::make_unique<FileCameraCapture>();
    return std::make_unique<MultimediaCameraCapture>(QMediaDevices::defaultVideoInput());
}

} // namespace platform
