#pragma once

#include "platform/device/Camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace platform {

// A camera through Qt Multimedia.
class MultimediaCamera : public Camera
{
public:
    explicit MultimediaCamera(const QCameraDevice& device);

    void setFrameListener(FrameListener listener) override;
    void start() override;
    void stop() override;

private:
    QCamera mCamera;
    QMediaCaptureSession mSession;
    QVideoSink mSink;
    FrameListener mListener;
};

} // namespace platform
