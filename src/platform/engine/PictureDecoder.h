#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

namespace platform {

// Decodes picture bytes (PNG, JPEG) on a worker thread and hands the picture to a callback
// on the app's thread. A picture that would take more than MAX_DECODED_MB once decoded, or
// that is not of the size required, is refused before any pixel memory is taken.
class PictureDecoder
{
public:
    // A 4096 x 4096 atlas at 4 bytes a pixel.
    static constexpr int MAX_DECODED_MB = 64;

    using Callback = std::function<void(const QImage&)>;

    PictureDecoder() = delete;

    // The callback gets the picture, or a null picture when the bytes are none, too large or
    // (with a required size) of another size.
    static void decode(const QByteArray& bytes, Callback callback, const QSize& requiredSize = QSize());
};

} // namespace platform
