#pragma once

#include "platform/device/Camera.h"
#include "platform/device/FrameSource.h"

#include <memory>

namespace platform {

// The device's default camera, through the media module.
class CameraFrameSource : public FrameSource
{
    Q_OBJECT

public:
    // Null when the device has no camera or the media module cannot be loaded.
    static std::unique_ptr<CameraFrameSource> createDefault();

    explicit CameraFrameSource(std::unique_ptr<Camera> camera, QObject* parent = nullptr);

    void start() override;
    void stop() override;

private:
    std::unique_ptr<Camera> mCamera;
};

} // namespace platform
