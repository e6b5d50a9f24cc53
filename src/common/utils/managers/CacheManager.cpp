/*
 * Loads pictures one at a time from a queue, keeps them by address and tells the display objects
 * that asked through CACHE events. load starts the first request, fetched passes the answer to the
 * decoder, and finish sends the end events and calls load again. The running request stays at the
 * head of the queue until finish takes it, so progressed and fetched read its address there.
 * Listeners run in the middle of these steps and may call clear or restartLoad, so the steps
 * compare generation and stop when it has changed.
 */
#include "common/utils/managers/CacheManager.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/ApiManager.h"
#include "platform/device/NetworkAccess.h"
#include "platform/engine/DisplayObject.h"
#include "platform/engine/PictureDecoder.h"
#include "platform/toolkit/ImageLoader.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace common {

namespace {

// An object destroyed while it waits is skipped by send, but its address is still loaded and
// cached. A null object serves to load a picture ahead of use.
struct Request
{
    QString source;
    QPointer<platform::DisplayObject> object;
};

struct State
{
    QHash<QString, QImage> bitmaps;
    QHash<QString, platform::Texture> textures;
    QList<Request> queue;
    // True from load until the end of finish, decoding included, so only one request runs and
    // addLoad merely queues meanwhile.
    bool loading = false;
    // Raised by clear and restartLoad: whatever an older load still reports is ignored.
    quint64 generation = 0;
    QPointer<QNetworkAccessManager> loader;
    QPointer<QNetworkReply> reply;
};

State& state()
{
    static State instance;
    return instance;
}

QNetworkAccessManager* loader()
{
    QPointer<QNetworkAccessManager>& loader = state().loader;
    if (!loader)
        loader = platform::NetworkAccess::create();
    return loader;
}

void send(const Request& request, const QVariantMap& data)
{
    if (request.object && !request.object->isDisposed())
        request.object->dispatchEventWith(CustomEvent::CACHE, false, data);
}

QVariantMap endData(int result, const QString& source)
{
    return {{"result", result}, {"source", source}};
}

void abandonReply()
{
    QPointer<QNetworkReply>& reply = state().reply;
    if (!reply)
        return;
    // Disconnected first, because abort emits finished and fetched would then end a request that
    // restartLoad wants to keep.
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
}

// The first request has ended: it and every other request whose address is cached now
// (from the last to the first) get their end event, then the next request loads.
void finish(int result)
{
    State& s = state();
    const quint64 generation = s.generation;
    const Request first = s.queue.takeFirst();
    send(first, endData(result, first.source));
    if (generation != s.generation)
        return;
    // Going backward, takeAt moves only entries already visited. When A has loaded and A, B, A
    // still wait, both A entries are answered and B stays. After a failure, waiting requests for
    // that address remain queued and are fetched anew unless addBitmap has supplied the picture.
    for (qsizetype i = s.queue.size() - 1; i >= 0; --i) {
        if (i >= s.queue.size() || !s.bitmaps.contains(s.queue[i].source))
            continue;
        const Request waiting = s.queue.takeAt(i);
        send(waiting, endData(CacheManager::CACHED, waiting.source));
        if (generation != s.generation)
            return;
    }
    // Still true while the listeners above ran, so an addLoad from one of them only queued and did
    // not start a second load.
    s.loading = false;
    CacheManager::load();
}

void progressed(qint64 bytesLoaded, qint64 bytesTotal)
{
    State& s = state();
    const quint64 generation = s.generation;
    const QString source = s.queue.first().source;
    // Qt reports -1 for an unknown size; it becomes 0 and fileProgress stays 0. With a known size,
    // 512 of 2048 bytes gives 0.25.
    const qint64 total = qMax<qint64>(bytesTotal, 0);
    const QVariantMap data{{"fileProgress", total > 0 ? double(bytesLoaded) / double(total) : 0.0},
                           {"bytesLoaded", bytesLoaded},
                           {"bytesTotal", total},
                           {"source", source}};
    // A copy, since a listener may call addLoad and change the queue during the loop.
    const QList<Request> queue = s.queue;
    for (const Request& request : queue) {
        if (request.source != source)
            continue;
        send(request, data);
        if (generation != s.generation)
            return;
    }
}

void fetched()
{
    State& s = state();
    QNetworkReply* reply = s.reply;
    // Cleared before finish, which may start the next load and store a new reply here.
    s.reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        finish(CacheManager::FAILED);
        return;
    }
    const quint64 generation = s.generation;
    platform::PictureDecoder::decode(reply->readAll(), [generation](const QImage& picture) {
        State& s = state();
        // Must come before first and finish, which both need a queue entry: clear may have emptied
        // the queue during decoding.
        if (generation != s.generation)
            return;
        if (picture.isNull()) {
            finish(CacheManager::FAILED);
            return;
        }
        // Stored before finish, so listeners can fetch the picture on their event and finish can
        // recognise the waiting requests it satisfies.
        s.bitmaps.insert(s.queue.first().source, picture);
        finish(CacheManager::CACHED);
    });
}

} // namespace

void CacheManager::addLoad(const QString& address, platform::DisplayObject* object)
{
    if (address.isEmpty())
        return;
    State& s = state();
    if (s.bitmaps.contains(address)) {
        // A cached address is answered inside this call, so the object must already be listening.
        if (object)
            send({address, object}, endData(CACHED, address));
        return;
    }
    // Only the same pair of address and object is skipped; another object gets its own entry and
    // its own events.
    const bool queued = std::any_of(s.queue.cbegin(), s.queue.cend(), [&](const Request& request) {
        return request.source == address && request.object == object;
    });
    if (!queued)
        s.queue.append({address, object});
    load();
}

QImage CacheManager::getBitmap(const QString& address)
{
    return state().bitmaps.value(address);
}

void CacheManager::addBitmap(const QString& address, const QImage& picture)
{
    state().bitmaps.insert(address, picture);
}

void CacheManager::removeBitmap(const QString& address)
{
    state().bitmaps.remove(address);
}

bool CacheManager::isLoading(const QString& address)
{
    const QList<Request>& queue = state().queue;
    // Also true for an address that is queued but not yet started.
    return std::any_of(queue.cbegin(), queue.cend(),
                       [&](const Request& request) { return request.source == address; });
}

void CacheManager::load()
{
    State& s = state();
    if (s.loading || s.queue.isEmpty())
        return;
    s.loading = true;
    const QUrl address(s.queue.first().source);
    if (!ApiManager::isAllowedAddress(address)) {
        // Told on the next turn, like a failed fetch, never inside addLoad.
        QTimer::singleShot(0, loader(), [generation = s.generation] {
            if (generation == state().generation)
                finish(CacheManager::FAILED);
        });
        return;
    }
    QNetworkReply* reply = loader()->get(QNetworkRequest(address));
    s.reply = reply;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, &progressed);
    QObject::connect(reply, &QNetworkReply::finished, reply, &fetched);
}

void CacheManager::restartLoad()
{
    State& s = state();
    // Keeps the pending decode of the old attempt from ending the request too. The queue is
    // untouched, so the head request starts again from the beginning.
    ++s.generation;
    abandonReply();
    s.loading = false;
    load();
}

void CacheManager::addTexture(const QString& address, const platform::Texture& texture)
{
    state().textures.insert(address, texture);
}

platform::Texture CacheManager::getTexture(const QString& address)
{
    return state().textures.value(address);
}

bool CacheManager::hasTexture(const QString& address)
{
    return state().textures.contains(address);
}

platform::TextureCache& CacheManager::textureCache()
{
    // This cache belongs to ImageLoader and is separate from the textures map; clear empties both.
    return platform::ImageLoader::textureCache();
}

void CacheManager::clear()
{
    State& s = state();
    // Requests still waiting are dropped without an end event.
    ++s.generation;
    abandonReply();
    if (s.loader)
        s.loader->deleteLater();
    s.loader = nullptr;
    s.bitmaps.clear();
    s.textures.clear();
    textureCache().clear();
    s.queue.clear();
    s.loading = false;
}

} // namespace common
