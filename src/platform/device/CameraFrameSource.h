#pragma once

#include "platform/device/FrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

#include <memory>

namespace platform {

// The device's default camera through Qt Multimedia.
class CameraFrameSource : public FrameSource
{
    Q_OBJECT

public:
    // Null when the device has no camera.
    static std::unique_ptr<CameraFrameSource> createDefault();

    explicit CameraFrameSource(const QCameraDevice& device, QObject* parent = nullptr);

    void start() override;
    void stop() override;

private:
    QCamera mCamera;
    QMediaCaptureSession mSession;
    QVideoSink mSink;
};

} // namespace platform
