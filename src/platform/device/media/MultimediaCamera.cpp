#include "platform/device/media/MultimediaCamera.h"

#include <QVideoFrame>

namespace platform {

MultimediaCamera::MultimediaCamera(const QCameraDevice& device) : mCamera(device)
{
    mSession.setCamera(&mCamera);
    mSession.setVideoSink(&mSink);
    QObject::connect(&mSink, &QVideoSink::videoFrameChanged, &mSink, [this](const QVideoFrame& frame) {
        const QImage image = frame.toImage();
        if (!image.isNull() && mListener)
            mListener(image);
    });
}

void MultimediaCamera::setFrameListener(FrameListener listener)
{
    mListener = std::move(listener);
}

void MultimediaCamera::start()
{
    mCamera.start();
}

void MultimediaCamera::stop()
{
    mCamera.stop();
}

} // namespace platform
