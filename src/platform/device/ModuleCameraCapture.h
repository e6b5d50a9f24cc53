#pragma once

#include "platform/device/CameraCapture.h"
#include "platform/device/StillCamera.h"

namespace platform {

// The device's camera, through the media module's still camera.
class ModuleCameraCapture : public CameraCapture
{
    Q_OBJECT

public:
    explicit ModuleCameraCapture(std::unique_ptr<StillCamera> camera, QObject* parent = nullptr);

    bool isAvailable() const override { return true; }
    void capture() override;
    void cancel() override;

private:
    std::unique_ptr<StillCamera> mCamera;
    bool mCapturing = false;
};

} // namespace platform
