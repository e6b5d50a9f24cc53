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
        if (picture.isNull())
            finish([this] { mListeners.failed(QStringLiteral("the camera gave no picture")); });
        else
            finish([this, picture] { mListeners.captured(picture); });
    });
    QObject::connect(&mStill, &QImageCapture::errorOccurred, &mStill,
                     [this](int, QImageCapture::Error, const QString& text) {
                         finish([this, text] { mListeners.failed(text); });
                     });
    QObject::connect(&mCamera, &QCamera::errorOccurred, &mCamera,
                     [this](QCamera::Error error, const QString& text) {
                         if (error != QCamera::NoError)
                             finish([this, text] { mListeners.failed(text); });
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
    if (mCapturing)
        finish([] {});
}

void MultimediaStillCamera::takeWhenReady()
{
    if (mCapturing && mStill.isReadyForCapture())
        mStill.capture();
}

void MultimediaStillCamera::finish(const std::function<void()>& tell)
{
    if (!mCapturing)
        return;
    mCapturing = false;
    mCamera.stop();
    tell();
}

} // namespace platform
