#pragma once

#include "platform/device/StillCamera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>

namespace platform {

// A still picture from a camera through Qt Multimedia.
class MultimediaStillCamera : public StillCamera
{
public:
    explicit MultimediaStillCamera(const QCameraDevice& device);

    void setListeners(Listeners listeners) override;
    void capture() override;
    void cancel() override;

private:
    void takeWhenReady();
    // Stops the camera and tells the listener the capture under way ends with.
    void finish(const std::function<void()>& tell);

    QCamera mCamera;
    QImageCapture mStill;
    QMediaCaptureSession mSession;
    Listeners mListeners;
    bool mCapturing = false;
};

} // namespace platform
