/*
 * Runs one still capture at a time, tracked by mCapturing. capture() starts the camera,
 * takeWhenReady() triggers the shot at once or on the readiness signal, and a picture, an error or
 * cancel() ends it through finish() and one signal.
 */
#include "platform/device/MultimediaCameraCapture.h"

namespace platform {

MultimediaCameraCapture::MultimediaCameraCapture(const QCameraDevice& device, QObject* parent)
    : CameraCapture(parent), mCamera(device)
{
    mSession.setCamera(&mCamera);
    mSession.setImageCapture(&mStill);
    connect(&mStill, &QImageCapture::readyForCaptureChanged, this, [this](bool ready) {
        if (ready)
            takeWhenReady();
    });
    connect(&mStill, &QImageCapture::imageCaptured, this, [this](int, const QImage& picture) {
        // A picture can still arrive after cancel() or an error; the capture has been answered by
        // then.
        if (!mCapturing)
            return;
        // Comes before the signals: a slot may start the next capture, whose camera must not be
        // stopped here.
        finish();
        if (picture.isNull())
            emit failed(QStringLiteral("the camera gave no picture"));
        else
            emit captured(picture);
    });
    connect(&mStill, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& text) {
                if (!mCapturing)
                    return;
                finish();
                emit failed(text);
            });
    connect(&mCamera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString& text) {
        if (!mCapturing || error == QCamera::NoError)
            return;
        finish();
        emit failed(text);
    });
}

void MultimediaCameraCapture::capture()
{
    if (mCapturing)
        return;
    mCapturing = true;
    mCamera.start();
    // A camera that is ready already sends no readiness change, so ask once directly.
    takeWhenReady();
}

void MultimediaCameraCapture::cancel()
{
    if (!mCapturing)
        return;
    finish();
    emit cancelled();
}

void MultimediaCameraCapture::takeWhenReady()
{
    if (mCapturing && mStill.isReadyForCapture())
        mStill.capture();
}

void MultimediaCameraCapture::finish()
{
    mCapturing = false;
    mCamera.stop();
}

} // namespace platform
