/*
 * Brings map tiles from the network to the screen. Each setView picks a zoom, rebuilds the queue
 * of wanted tiles and starts fetches; a tile then goes from mQueue through mRunning and mDecoding
 * to mHeld, or to mFailed, and queueWanted skips tiles found in any of the last four. Replies and
 * decoded pictures come in later, when the view may have moved on, so fetched and decoded check
 * that the tile still counts. paint draws from mHeld alone and stamps each picture it uses with
 * the frame number, by which evictOverflow finds the tiles unseen for longest.
 */
#include "platform/map/TileLayer.h"

#include "platform/device/NetworkAccess.h"
#include "platform/device/SafeAddress.h"
#include "platform/engine/PictureDecoder.h"
#include "platform/map/WebMercator.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int MAX_ZOOM = WebMercator::ZOOM_AT_SCALE_1;

QString filled(QString urlTemplate, const TileKey& key)
{
    return urlTemplate.replace(QStringLiteral("{z}"), QString::number(key.z))
        .replace(QStringLiteral("{x}"), QString::number(key.x))
        .replace(QStringLiteral("{y}"), QString::number(key.y));
}

} // namespace

TileLayer::TileLayer(const QString& urlTemplate)
    : mTemplate(urlTemplate), mAccepted(acceptsTemplate(urlTemplate))
{
    setTouchable(false);
    setFlag(ItemHasNoContents, false);
    if (!mAccepted) {
        if (!urlTemplate.isEmpty())
            qWarning("TileLayer: refused the tile address %s", qUtf8Printable(urlTemplate));
        return;
    }
    mNetwork = NetworkAccess::create(this);
    // A redirect to another host, port or scheme fails, so the check of the template also holds
    // for where the tile comes from.
    mNetwork->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

TileLayer::~TileLayer() = default;

bool TileLayer::acceptsTemplate(const QString& urlTemplate)
{
    // Tiles carry no credentials, not even in the address.
    const QUrl url(filled(urlTemplate, {}), QUrl::StrictMode);
    return url.userInfo().isEmpty() && SafeAddress::isAllowed(url);
}

QUrl TileLayer::tileUrl(const TileKey& key) const
{
    return QUrl(filled(mTemplate, key));
}

void TileLayer::setView(const QRectF& visibleWorld, double scale)
{
    mVisible = visibleWorld;
    mScale = scale;
    // Scale 0.3 gives 19 + log2(0.3) = 17.26, so zoom 17.
    const int zoom = std::clamp(int(std::lround(WebMercator::zoomForScale(scale))), 0, MAX_ZOOM);
    if (zoom != mZoom) {
        mZoom = zoom;
        dropFarLevels();
    }
    queueWanted();
    fetchMore();
    update();
}

TileLayer::Span TileLayer::span(int zoom, const QRectF& area) const
{
    const double tileWorld = WebMercator::WORLD_SIZE / std::exp2(zoom);
    const int last = (1 << zoom) - 1;
    // The clamp matters at the far edge: at zoom 1 the world's right edge divides to 2, while the
    // last column is 1. An area beyond the world thus yields edge tiles, which covers() has to
    // allow for.
    auto index = [&](double world) { return std::clamp(int(std::floor(world / tileWorld)), 0, last); };
    return {index(area.left()), index(area.top()), index(area.right()), index(area.bottom())};
}

QRectF TileLayer::worldRect(const TileKey& key) const
{
    const double tileWorld = WebMercator::WORLD_SIZE / std::exp2(key.z);
    return {key.x * tileWorld, key.y * tileWorld, tileWorld, tileWorld};
}

void TileLayer::dropFarLevels()
{
    auto far = [this](const TileKey& key) { return std::abs(key.z - mZoom) > 1; };
    mHeld.removeIf([&far](const auto& entry) { return far(entry.key()); });
    // Failed tiles are forgotten only here, so one is tried again after the zoom has been more
    // than one level away and come back.
    mFailed.removeIf(far);
    for (auto it = mRunning.begin(); it != mRunning.end();) {
        if (!far(it.key())) {
            ++it;
            continue;
        }
        QNetworkReply* reply = it.value();
        // Erased before abort(), which emits finished at once: fetched then finds no entry for the
        // reply and leaves both the loop's iterator and mFailed alone.
        it = mRunning.erase(it);
        reply->abort();
        reply->deleteLater();
    }
}

void TileLayer::queueWanted()
{
    mQueue.clear();
    if (!mAccepted || mVisible.isEmpty())
        return;
    const double tileWorld = WebMercator::WORLD_SIZE / std::exp2(mZoom);
    const Span wanted = span(mZoom, mVisible.adjusted(-tileWorld, -tileWorld, tileWorld, tileWorld));
    for (int y = wanted.top; y <= wanted.bottom; ++y)
        for (int x = wanted.left; x <= wanted.right; ++x) {
            const TileKey key{mZoom, x, y};
            if (!mHeld.contains(key) && !mRunning.contains(key) && !mDecoding.contains(key) &&
                !mFailed.contains(key))
                mQueue.append(key);
        }
    const QPointF centre = mVisible.center();
    auto distance = [&](const TileKey& key) {
        const QPointF offset = worldRect(key).center() - centre;
        return QPointF::dotProduct(offset, offset);
    };
    std::sort(mQueue.begin(), mQueue.end(),
              [&](const TileKey& a, const TileKey& b) { return distance(a) < distance(b); });
}

void TileLayer::fetchMore()
{
    // mNetwork is null for a refused template and after dispose(), and then nothing starts.
    while (mNetwork && mRunning.size() < PARALLEL_FETCHES && !mQueue.isEmpty()) {
        const TileKey key = mQueue.takeFirst();
        QNetworkRequest request(tileUrl(key));
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        // A stalled reply would otherwise keep one of the parallel slots for good.
        request.setTransferTimeout(FETCH_TIMEOUT_MS);
        QNetworkReply* reply = mNetwork->get(request);
        mRunning.insert(key, reply);
        // abort() ends the reply with an error, so a tile over the limit lands in mFailed through
        // fetched.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > MAX_TILE_BYTES)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, key, reply] { fetched(key, reply); });
    }
}

void TileLayer::fetched(const TileKey& key, QNetworkReply* reply)
{
    reply->deleteLater();
    // Compares the reply and not just the key, since the tile may have been dropped and asked for
    // again meanwhile.
    if (mRunning.value(key) != reply)
        return;
    mRunning.remove(key);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        mFailed.insert(key);
        fetchMore();
        return;
    }
    // Marks the tile while it is neither running nor held, or the next setView would fetch it
    // again.
    mDecoding.insert(key);
    // The required size keeps any answer from taking more memory than one tile.
    PictureDecoder::decode(
        reply->readAll(),
        [layer = QPointer<TileLayer>(this), key](const QImage& image) {
            if (layer)
                layer->decoded(key, image);
        },
        QSize(TILE_SIZE, TILE_SIZE));
    fetchMore();
}

void TileLayer::decoded(const TileKey& key, const QImage& image)
{
    // Removed before any return, or the tile could never be queued again.
    mDecoding.remove(key);
    if (isDisposed() || std::abs(key.z - mZoom) > 1)
        return;
    if (image.isNull()) {
        mFailed.insert(key);
        return;
    }
    // Opaque tiles draw fastest without an alpha channel, others premultiplied.
    const QImage::Format fastest =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // The current frame as its age keeps a new tile from being the first evicted before it was
    // ever drawn.
    mHeld.insert(key, Held{image.format() == fastest ? image : image.convertToFormat(fastest), mFrame});
    evictOverflow();
    update();
}

void TileLayer::evictOverflow()
{
    if (mHeld.size() <= MAX_HELD_TILES)
        return;
    // Sorted by the frame last drawn, oldest first: with 152 tiles held, the first two go.
    QList<std::pair<quint64, TileKey>> byAge;
    byAge.reserve(mHeld.size());
    for (auto it = mHeld.cbegin(); it != mHeld.cend(); ++it)
        byAge.append({it->lastDrawn, it.key()});
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < byAge.size() && mHeld.size() > MAX_HELD_TILES; ++i)
        mHeld.remove(byAge.at(i).second);
}

void TileLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mZoom < 0 || mVisible.isEmpty()) {
        painter->fillRect(boundingRect(), QColor(BACKGROUND));
        return;
    }
    ++mFrame;
    const Span visible = span(mZoom, mVisible);
    if (!covers(visible))
        painter->fillRect(boundingRect(), QColor(BACKGROUND));
    // Tiles are placed on whole device pixels, edge to edge, so that no seam shows between them.
    const QTransform toDevice = QTransform::fromTranslate(-mVisible.left(), -mVisible.top()) *
                                QTransform::fromScale(mScale, mScale) * painter->deviceTransform();
    painter->save();
    // The target rectangles are in device pixels already, so the painter's transform must not act
    // on them again.
    painter->resetTransform();
    for (int y = visible.top; y <= visible.bottom; ++y)
        for (int x = visible.left; x <= visible.right; ++x)
            drawTile(painter, toDevice, {mZoom, x, y});
    painter->restore();
}

bool TileLayer::isComplete() const
{
    return mZoom >= 0 && mRunning.isEmpty() && covers(span(mZoom, mVisible));
}

bool TileLayer::covers(const Span& visible) const
{
    // span() clamps to edge tiles, so without this test a strip beyond the world would count as
    // covered and get no background.
    if (!QRectF(0, 0, WebMercator::WORLD_SIZE, WebMercator::WORLD_SIZE).contains(mVisible))
        return false;
    for (int y = visible.top; y <= visible.bottom; ++y)
        for (int x = visible.left; x <= visible.right; ++x)
            if (!mHeld.contains({mZoom, x, y}))
                return false;
    return true;
}

void TileLayer::drawTile(QPainter* painter, const QTransform& toDevice, const TileKey& key)
{
    const QRectF world = worldRect(key);
    if (auto it = mHeld.find(key); it != mHeld.end()) {
        drawImage(painter, toDevice, world, *it, QRectF(0, 0, TILE_SIZE, TILE_SIZE));
        return;
    }
    // The coarser level's quarter of this area.
    const TileKey parent{key.z - 1, key.x / 2, key.y / 2};
    // Column 5 has parent column 2 and remainder 1, so its source starts at 128. At zoom 0 the
    // parent's z is -1, which is never held.
    if (auto it = mHeld.find(parent); it != mHeld.end()) {
        const qreal half = TILE_SIZE / 2.0;
        drawImage(painter, toDevice, world, *it, QRectF((key.x % 2) * half, (key.y % 2) * half, half, half));
        return;
    }
    // Else the finer level's four tiles that cover it.
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const TileKey child{key.z + 1, key.x * 2 + dx, key.y * 2 + dy};
            if (auto it = mHeld.find(child); it != mHeld.end())
                drawImage(painter, toDevice, worldRect(child), *it, QRectF(0, 0, TILE_SIZE, TILE_SIZE));
        }
}

void TileLayer::drawImage(QPainter* painter, const QTransform& toDevice, const QRectF& world, Held& held,
                          const QRectF& source)
{
    const QPointF topLeft = toDevice.map(world.topLeft());
    const QPointF bottomRight = toDevice.map(world.bottomRight());
    // QRect corners are inclusive, hence the -1: edges at 10 and 266 give pixels 10 to 265, and
    // the next tile, rounding the same edge, starts at 266.
    const QRect target(QPoint(int(std::lround(topLeft.x())), int(std::lround(topLeft.y()))),
                       QPoint(int(std::lround(bottomRight.x())) - 1, int(std::lround(bottomRight.y())) - 1));
    // A whole multiple of the tile's pixels is as sharp unfiltered, and several times cheaper.
    const bool wholeMultiple =
        target.width() % int(source.width()) == 0 && target.height() % int(source.height()) == 0;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !wholeMultiple);
    painter->drawImage(target, held.image, source);
    held.lastDrawn = mFrame;
}

void TileLayer::dispose()
{
    // The manager takes its replies with it, and with them whatever they still had to say.
    mRunning.clear();
    mQueue.clear();
    // With mRunning empty, a reply that finishes during the delete is turned away by fetched.
    delete mNetwork;
    // Null stops fetchMore and lets a second dispose() delete nothing.
    mNetwork = nullptr;
    DisplayObject::dispose();
}

} // namespace platform
