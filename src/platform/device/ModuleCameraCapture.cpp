/*
 * Relays the still camera's callbacks as CameraCapture signals, with mCapturing letting one
 * capture run at a time.
 */
#include "platform/device/ModuleCameraCapture.h"

namespace platform {

ModuleCameraCapture::ModuleCameraCapture(std::unique_ptr<StillCamera> camera, QObject* parent)
    : CameraCapture(parent), mCamera(std::move(camera))
{
    mCamera->setListeners({[this](const QImage& picture) {
                               // Cleared before the signal, so that a slot may call capture()
                               // again at once.
                               mCapturing = false;
                               emit captured(picture);
                           },
                           [this](const QString& reason) {
                               mCapturing = false;
                               emit failed(reason);
                           }});
}

void ModuleCameraCapture::capture()
{
    if (mCapturing)
        return;
    // Set before the call, so a camera that answers within it leaves the flag cleared.
    mCapturing = true;
    mCamera->capture();
}

void ModuleCameraCapture::cancel()
{
    if (!mCapturing)
        return;
    mCapturing = false;
    mCamera->cancel();
    emit cancelled();
}

} // namespace platform
