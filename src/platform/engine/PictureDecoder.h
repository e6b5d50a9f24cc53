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

    // Starts decoding bytes that a later decode is expected to ask for; that decode (of equal
    // bytes, without a required size) takes this one's picture instead of decoding again.
    static void decodeEarly(const QByteArray& bytes);
    // Forgets the early decodes that no decode has taken.
    static void dropEarly();
};

} // namespace platform
