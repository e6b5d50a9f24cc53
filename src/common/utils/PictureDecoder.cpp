/*
 * Decodes picture bytes on a pool thread and posts the result to the application object, so the
 * callback runs in that object's thread. decode wraps decodeNow, which blocks until done and
 * yields a null picture for unreadable bytes.
 */
#include "common/utils/PictureDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>

#include <mutex>

namespace common {

void PictureDecoder::decode(const QByteArray& bytes, Callback callback)
{
    // The application object lives for the whole run, so the result always has a receiver.
    QThreadPool::globalInstance()->start([bytes, callback = std::move(callback)]() mutable {
        const QImage picture = decodeNow(bytes);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [picture, callback = std::move(callback)] { callback(picture); },
            Qt::QueuedConnection);
    });
}

QImage PictureDecoder::decodeNow(const QByteArray& bytes)
{
    // QImageReader's limit applies to the whole process, so it is set once; call_once covers pool
    // threads arriving together.
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(MAX_DECODED_MB); });
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

} // namespace common
