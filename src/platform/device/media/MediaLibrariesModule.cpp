#include "platform/device/media/MediaLibrariesModule.h"

#include "platform/device/media/MultimediaCamera.h"
#include "platform/device/media/MultimediaStillCamera.h"
#include "platform/device/media/MultimediaTonePlayer.h"

#include <QMediaDevices>

// Texts as UTF-8.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace platform {

std::unique_ptr<Camera> MediaLibrariesModule::createDefaultCamera()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return nullptr;
    return std::make_unique<MultimediaCamera>(device);
}

std::unique_ptr<StillCamera> MediaLibrariesModule::createStillCamera()
{
    if (QMediaDevices::videoInputs().isEmpty())
        return nullptr;
    return std::make_unique<MultimediaStillCamera>(QMediaDevices::defaultVideoInput());
}

std::unique_ptr<TonePlayer> MediaLibrariesModule::createTonePlayer()
{
    return std::make_unique<MultimediaTonePlayer>();
}

QString MediaLibrariesModule::readCode(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::EAN8 |
                     ZXing::BarcodeFormat::Code128);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

} // namespace platform
