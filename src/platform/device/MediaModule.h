#pragma once

#include "platform/device/Camera.h"
#include "platform/device/StillCamera.h"
#include "platform/device/TonePlayer.h"

#include <QImage>
#include <QString>
#include <QtPlugin>

#include <memory>

namespace platform {

// The device's media libraries (Qt Multimedia for the cameras and the tone, ZXing for reading
// codes), in a module of their own that is loaded on first use (MediaModuleLoader): loading them
// cost the start of every run, and only the code scanner and the review's photo use them.
class MediaModule
{
public:
    virtual ~MediaModule() = default;

    // The device's default camera, as frames; null when it has none.
    virtual std::unique_ptr<Camera> createDefaultCamera() = 0;
    // The device's default camera, for stills; null when it has none.
    virtual std::unique_ptr<StillCamera> createStillCamera() = 0;
    virtual std::unique_ptr<TonePlayer> createTonePlayer() = 0;
    // See CodeReader::read.
    virtual QString readCode(const QImage& picture) = 0;
};

} // namespace platform

#define PLATFORM_MEDIA_MODULE_IID "ovenlark.platform.MediaModule/1"
Q_DECLARE_INTERFACE(platform::MediaModule, PLATFORM_MEDIA_MODULE_IID)
