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
    // Ends the capture under way and stops the camera; false when none was under way.
    bool finish();

    QCamera mCamera;
    QImageCapture mStill;
    QMediaCaptureSession mSession;
    Listeners mListeners;
    bool mCapturing = false;
};

} // namespace platform
