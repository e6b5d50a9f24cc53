#include "platform/engine/PictureDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

#include <mutex>

namespace platform {

namespace {

QImage decodeNow(const QByteArray& bytes, const QSize& requiredSize)
{
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(PictureDecoder::MAX_DECODED_MB); });
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (requiredSize.isValid() && reader.size() != requiredSize)
        return {};
    QImage picture = reader.read();
    return !requiredSize.isValid() || picture.size() == requiredSize ? picture : QImage();
}

} // namespace

void PictureDecoder::decode(const QByteArray& bytes, Callback callback, const QSize& requiredSize)
{
    QThreadPool::globalInstance()->start([bytes, requiredSize, callback = std::move(callback)]() mutable {
        const QImage picture = decodeNow(bytes, requiredSize);
        // The application object stays for the whole run; a decode that outlives it is dropped.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [picture, callback = std::move(callback)] { callback(picture); },
                Qt::QueuedConnection);
    });
}

} // namespace platform
