#pragma once

#include "platform/device/MediaModule.h"

#include <QObject>

namespace platform {

// The media module itself: the cameras and the tone on Qt Multimedia, codes read by ZXing.
class MediaLibrariesModule : public QObject, public MediaModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_MEDIA_MODULE_IID)
    Q_INTERFACES(platform::MediaModule)
public:
    std::unique_ptr<Camera> createDefaultCamera() override;
    std::unique_ptr<StillCamera> createStillCamera() override;
    std::unique_ptr<TonePlayer> createTonePlayer() override;
    QString readCode(const QImage& picture) override;
};

} // namespace platform
