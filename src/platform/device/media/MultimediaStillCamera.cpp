#include "platform/device/media/MultimediaStillCamera.h"

namespace platform {

MultimediaStillCamera::MultimediaStillCamera(const QCameraDevice& device) : mCamera(device)
{
    mSession.setCamera(&mCamera);
    mSession.setImageCapture(&mStill);
    QObject::connect(&mStill, &QImageCapture::readyForCaptureChanged, &mStill, [this](bool ready) {
        if (ready)
            takeWhenReady();
    });
    QObject::connect(&mStill, &QImageCapture::imageCaptured, &mStill, [this](int, const QImage& picture) {
        if (!finish())
            return;
        if (picture.isNull())
            mListeners.failed(QStringLiteral("the camera gave no picture"));
        else
            mListeners.captured(picture);
    });
    QObject::connect(&mStill, &QImageCapture::errorOccurred, &mStill,
                     [this](int, QImageCapture::Error, const QString& text) {
                         if (finish())
                             mListeners.failed(text);
                     });
    QObject::connect(&mCamera, &QCamera::errorOccurred, &mCamera,
                     [this](QCamera::Error error, const QString& text) {
                         if (error != QCamera::NoError && finish())
                             mListeners.failed(text);
                     });
}

void MultimediaStillCamera::setListeners(Listeners listeners)
{
    mListeners = std::move(listeners);
}

void MultimediaStillCamera::capture()
{
    if (mCapturing)
        return;
    mCapturing = true;
    mCamera.start();
    takeWhenReady();
}

void MultimediaStillCamera::cancel()
{
    finish();
}

void MultimediaStillCamera::takeWhenReady()
{
    if (mCapturing && mStill.isReadyForCapture())
        mStill.capture();
}

bool MultimediaStillCamera::finish()
{
    if (!mCapturing)
        return false;
    mCapturing = false;
    mCamera.stop();
    return true;
}

} // namespace platform
