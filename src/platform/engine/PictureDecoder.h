#pragma once

#include <QByteArray>
#include <QImage>

#include <atomic>
#include <functional>
#include <memory>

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

    // A picture as its file holds it, or as a pixmap holds it (alpha premultiplied), so that
    // the pixmap made of it on the app's thread takes no pass over its pixels.
    enum class Form
    {
        AsStored,
        ForPixmap
    };

    // Pictures that something waits for decode at the app's own priority; the others (those
    // of lists) on background threads, which leave a busy core to the frame.
    enum class Priority
    {
        Normal,
        Background
    };

    // A decode's claim on its picture. Once cancelled (on the app's thread), the decode is
    // skipped if it has not started, and its callback never comes. Copies share the claim.
    class Ticket
    {
    public:
        void cancel();

    private:
        friend class PictureDecoder;
        std::shared_ptr<std::atomic<bool>> mCancelled;
    };

    PictureDecoder() = delete;

    // The callback gets the picture, or a null picture when the bytes are none, too large or
    // (with a required size) of another size.
    static Ticket decode(const QByteArray& bytes, Callback callback, const QSize& requiredSize = QSize(),
                         Form form = Form::AsStored, Priority priority = Priority::Normal);

    // Starts decoding bytes that a later decode is expected to ask for; that decode (of equal
    // bytes and form, without a required size) takes this one's picture instead of decoding again.
    static void decodeEarly(const QByteArray& bytes, Form form = Form::AsStored);

    // The picture in the form a pixmap takes; the same pixels. In place where the picture's
    // data is its own.
    static QImage forPixmap(QImage picture);
    // Forgets the early decodes that no decode has taken.
    static void dropEarly();
};

} // namespace platform
