#pragma once

#include "platform/device/CameraCapture.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>

namespace platform {

// A still picture from a camera through Qt Multimedia: the camera starts on capture(), the
// picture is taken as soon as the camera is ready, and the camera stops again.
class MultimediaCameraCapture : public CameraCapture
{
    Q_OBJECT

public:
    explicit MultimediaCameraCapture(const QCameraDevice& device, QObject* parent = nullptr);

    bool isAvailable() const override { return true; }
    void capture() override;
    void cancel() override;

private:
    void takeWhenReady();
    void finish();

    QCamera mCamera;
    QImageCapture mStill;
    QMediaCaptureSession mSession;
    bool mCapturing = false;
};

} // namespace platform
