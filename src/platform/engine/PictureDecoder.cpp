#include "platform/engine/PictureDecoder.h"

#include "platform/engine/BackgroundThreads.h"
#include "platform/engine/EarlyResult.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QList>
#include <QThreadPool>

#include <mutex>

namespace platform {

namespace {

QImage decodeNow(const QByteArray& bytes, const QSize& requiredSize, PictureDecoder::Form form)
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
    if (requiredSize.isValid() && picture.size() != requiredSize)
        return {};
    return form == PictureDecoder::Form::ForPixmap ? PictureDecoder::forPixmap(std::move(picture)) : picture;
}

struct EarlyDecode
{
    QByteArray bytes;
    PictureDecoder::Form form;
    EarlyResult<QImage> picture;
};

struct EarlyDecodes
{
    std::mutex lock;
    QList<EarlyDecode> list;
};

EarlyDecodes& earlyDecodes()
{
    static EarlyDecodes decodes;
    return decodes;
}

// The early decode of these bytes in this form, taken out of the list; empty when there is none.
EarlyResult<QImage> takeEarly(const QByteArray& bytes, PictureDecoder::Form form)
{
    EarlyDecodes& decodes = earlyDecodes();
    const std::lock_guard<std::mutex> guard(decodes.lock);
    for (qsizetype i = 0; i < decodes.list.size(); ++i) {
        if (decodes.list.at(i).form == form && decodes.list.at(i).bytes == bytes)
            return decodes.list.takeAt(i).picture;
    }
    return {};
}

} // namespace

void PictureDecoder::Ticket::cancel()
{
    if (mCancelled)
        *mCancelled = true;
}

PictureDecoder::Ticket PictureDecoder::decode(const QByteArray& bytes, Callback callback,
                                              const QSize& requiredSize, Form form, Priority priority)
{
    Ticket ticket;
    ticket.mCancelled = std::make_shared<std::atomic<bool>>(false);
    EarlyResult<QImage> early = requiredSize.isValid() ? EarlyResult<QImage>() : takeEarly(bytes, form);
    auto work = [bytes, requiredSize, form, early, cancelled = ticket.mCancelled,
                 callback = std::move(callback)]() mutable {
        if (*cancelled)
            return;
        // Waiting here is safe: the early decode runs in the global pool, which runs in queue
        // order, so the early decode, queued before this task, has a thread of its own by now.
        const QImage picture = early.isStarted() ? *early.take() : decodeNow(bytes, requiredSize, form);
        // The application object stays for the whole run; a decode that outlives it is dropped.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [picture, cancelled, callback = std::move(callback)] {
                    if (!*cancelled)
                        callback(picture);
                },
                Qt::QueuedConnection);
    };
    if (priority == Priority::Background)
        BackgroundThreads::start(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
    return ticket;
}

void PictureDecoder::decodeEarly(const QByteArray& bytes, Form form)
{
    EarlyDecodes& decodes = earlyDecodes();
    const std::lock_guard<std::mutex> guard(decodes.lock);
    decodes.list.append(
        {bytes, form, EarlyResult<QImage>::start([bytes, form] { return decodeNow(bytes, QSize(), form); })});
}

QImage PictureDecoder::forPixmap(QImage picture)
{
    // What a pixmap of a picture with alpha converts it to on the app's thread otherwise.
    if (picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

void PictureDecoder::dropEarly()
{
    EarlyDecodes& decodes = earlyDecodes();
    const std::lock_guard<std::mutex> guard(decodes.lock);
    decodes.list.clear();
}

} // namespace platform
