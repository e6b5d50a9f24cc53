#include "platform/device/CameraFrameSource.h"

#include <QMediaDevices>
#include <QVideoFrame>

namespace platform {

std::unique_ptr<CameraFrameSource> CameraFrameSource::createDefault()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return nullptr;
    return std::make_unique<CameraFrameSource>(device);
}

CameraFrameSource::CameraFrameSource(const QCameraDevice& device, QObject* parent)
    : FrameSource(parent), mCamera(device)
{
    mSession.setCamera(&mCamera);
    mSession.setVideoSink(&mSink);
    connect(&mSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage image = frame.toImage();
        if (!image.isNull())
            emit frameReady(image);
    });
}

void CameraFrameSource::start()
{
    mCamera.start();
}

void CameraFrameSource::stop()
{
    mCamera.stop();
}

} // namespace platform
