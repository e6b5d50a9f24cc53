/*
 * Loads a picture from a URL in stages and shows it scaled into the control's box. The bytes come
 * from the network, are decoded in the background and become a texture, which goes into a cache
 * shared by the loaders; a cached picture skips all of these. The loader may hold its work before
 * decoding and before making the texture, and a queue can space the textures of many loaders in
 * time. Setting a source or disposing cancels whatever stage is under way. COMPLETE or IO_ERROR
 * tells how a load ended.
 */
#include "platform/toolkit/ImageLoader.h"

#include "platform/device/NetworkAccess.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/engine/PictureDecoder.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cmath>
#include <deque>
#include <utility>

namespace platform {

namespace {
QPointer<QNetworkAccessManager>& networkSlot()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

// Made on first use. The slot is a QPointer, so when the manager is destroyed elsewhere it reads
// as null and the next request makes a new one.
QNetworkAccessManager* network()
{
    auto& manager = networkSlot();
    if (!manager)
        manager = NetworkAccess::create();
    return manager;
}
} // namespace

// The loaders whose textures wait their turn, oldest first. The first one of an idle queue
// is made at once; each texture made starts a pause of its loader's duration.
class TextureQueue
{
public:
    static TextureQueue& instance()
    {
        static TextureQueue queue;
        return queue;
    }

    void add(ImageLoader* loader)
    {
        // A loader waits at most once; adding it again moves it to the back.
        remove(loader);
        mWaiting.emplace_back(loader);
        if (!mPause.isActive())
            next();
    }

    void remove(const ImageLoader* loader)
    {
        std::erase_if(mWaiting, [loader](const QPointer<ImageLoader>& waiting) { return waiting == loader; });
    }

private:
    void next()
    {
        // Loaders that were destroyed or disposed while waiting are skipped without costing a
        // pause. When none is left no pause is started, and the next add() is served at once.
        while (!mWaiting.empty()) {
            QPointer<ImageLoader> loader = mWaiting.front();
            mWaiting.pop_front();
            if (!loader || loader->isDisposed())
                continue;
            // The pause needs a QObject to belong to. It is a child of the application object and
            // goes with it, and the QPointer then reads null.
            if (!mOwner)
                mOwner = new QObject(QCoreApplication::instance());
            // The pause runs before the texture is shown, whose listeners may queue more.
            mPause = DelayedCall::after(mOwner, loader->textureQueueDuration(), [this] { next(); });
            loader->makeTexture();
            return;
        }
    }

    std::deque<QPointer<ImageLoader>> mWaiting;
    QPointer<QObject> mOwner;
    AnimationHandle mPause;
};

StyleProviderSlot& ImageLoader::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

TextureCache& ImageLoader::textureCache()
{
    static TextureCache cache;
    return cache;
}

// The scale is part of the key because it is part of the texture: the same URL at scales 1 and 2
// makes two entries, ending in @1 and @2.
QString ImageLoader::cacheKey(const QUrl& url, qreal scale)
{
    return url.toString() + QStringLiteral("@") + QString::number(scale);
}

void ImageLoader::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    networkSlot() = manager;
}

ImageLoader::ImageLoader() : mImage(new Image)
{
    addRawChildAt(mImage, 0);
    mImage->setVisible(false);
}

ImageLoader::~ImageLoader()
{
    cancelLoad();
}

void ImageLoader::dispose()
{
    cancelLoad();
    Control::dispose();
}

// A texture given directly needs no loading, so neither COMPLETE nor IO_ERROR follows.
void ImageLoader::setSource(const Texture& texture)
{
    cancelLoad();
    mUrl = QUrl();
    show(texture);
}

void ImageLoader::setSource(const QUrl& url)
{
    // Setting the same URL again, as a list does when it refills a renderer, neither restarts a
    // load under way nor blanks a picture already shown.
    if (url == mUrl && (isLoaded() || mReply || isWaitingForDecoding() || mDecoding || isWaitingForTexture()))
        return;
    cancelLoad();
    mUrl = url;
    // The old picture goes at once, so it does not stand in for the new one while that loads or if
    // it fails.
    show(Texture());
    if (!url.isEmpty())
        load();
}

void ImageLoader::setScaleMode(ScaleMode mode)
{
    mScaleMode = mode;
    invalidate(Invalidation::Layout);
}

void ImageLoader::setColor(QRgb color)
{
    // Only the low 24 bits are kept: 0xff3366cc becomes 0x3366cc.
    mColor = color & 0xffffff;
    mImage->setColor(mColor);
}

// Counts for cache keys and textures made from now on; the texture already shown keeps its scale.
// Zero and negative values are ignored.
void ImageLoader::setTextureScale(qreal scale)
{
    if (scale > 0)
        mTextureScale = scale;
}

void ImageLoader::setDelayDecoding(bool delay)
{
    if (delay == mDelayDecoding)
        return;
    mDelayDecoding = delay;
    // The held bytes are taken out before decoding starts, so the loader no longer counts as
    // waiting and the bytes are not decoded twice.
    if (!delay && isWaitingForDecoding())
        decode(std::exchange(mBytes, QByteArray()));
}

void ImageLoader::setDelayTextureCreation(bool delay)
{
    if (delay == mDelayTextureCreation)
        return;
    mDelayTextureCreation = delay;
    // Only the place in the queue is given up. The decoded picture stays in mPending, and turning
    // the delay off asks for its texture again.
    if (delay)
        TextureQueue::instance().remove(this);
    else if (isWaitingForTexture())
        requestTexture();
}

// Clears every stage a load can be in, so it may be called at any time, also with nothing under
// way. The texture shown and mUrl stay as they are.
void ImageLoader::cancelLoad()
{
    mDecode.cancel();
    mBytes = QByteArray();
    mDecoding = false;
    mPending = QImage();
    TextureQueue::instance().remove(this);
    if (mReply) {
        // abort() emits finished(), so the connection is cut first; otherwise loaded() would run
        // for a load that was just cancelled.
        mReply->disconnect(this);
        if (mReply->isRunning())
            mReply->abort();
        mReply->deleteLater();
    }
    mReply = nullptr;
}

void ImageLoader::load()
{
    const QString key = cacheKey(mUrl, mTextureScale);
    if (textureCache().contains(key)) {
        show(textureCache().texture(key));
        // On a cache hit COMPLETE is sent before setSource() returns, so a listener must be added
        // before the source is set.
        dispatchEventWith(Event::COMPLETE);
        return;
    }
    mReply = network()->get(QNetworkRequest(mUrl));
    connect(mReply, &QNetworkReply::finished, this, &ImageLoader::loaded);
}

void ImageLoader::loaded()
{
    QNetworkReply* reply = mReply;
    // Cleared before anything is dispatched, so a listener that sets a new source does not meet
    // the finished reply in cancelLoad().
    mReply = nullptr;
    if (!reply || isDisposed())
        return;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // A network error takes the path of an undecodable picture, so both end in the same
        // warning and IO_ERROR.
        decoded(QImage());
        return;
    }
    const QByteArray bytes = reply->readAll();
    // No bytes make no picture: that is told at once, not once the list stops.
    if (mDelayDecoding && !bytes.isEmpty())
        mBytes = bytes;
    else
        decode(bytes);
}

void ImageLoader::decode(const QByteArray& bytes)
{
    mDecoding = true;
    mDecode = PictureDecoder::decode(
        bytes,
        [self = QPointer<ImageLoader>(this)](const QImage& picture) {
            // The result arrives through a callback that may outlive the loader, so it is dropped
            // when the loader is gone or disposed.
            if (self && !self->isDisposed())
                self->decoded(picture);
        },
        QSize(), PictureDecoder::Form::AsStored, PictureDecoder::Priority::Background);
}

void ImageLoader::decoded(const QImage& picture)
{
    // Cleared first, so that a listener of IO_ERROR finds the decoding over.
    mDecoding = false;
    if (picture.isNull()) {
        qWarning("ImageLoader: no picture at %s", qPrintable(mUrl.toDisplayString()));
        dispatchEventWith(Event::IO_ERROR, false, mUrl);
        return;
    }
    mPending = picture;
    requestTexture();
}

// With texture creation delayed the picture simply waits in mPending;
// setDelayTextureCreation(false) calls this again. A queue duration of 0 goes around the queue.
void ImageLoader::requestTexture()
{
    if (mDelayTextureCreation)
        return;
    if (mTextureQueueDuration > 0)
        TextureQueue::instance().add(this);
    else
        makeTexture();
}

void ImageLoader::makeTexture()
{
    // Without a decoded picture there is nothing to make and no event is sent.
    if (mPending.isNull())
        return;
    // Another loader of the same picture may have made it meanwhile.
    const QString key = cacheKey(mUrl, mTextureScale);
    Texture texture = textureCache().texture(key);
    if (texture.isNull()) {
        texture = Texture::fromImage(mPending, mTextureScale);
        textureCache().insert(key, texture);
    }
    // The decoded image is let go before COMPLETE, so a listener finds the load finished and may
    // start another.
    mPending = QImage();
    show(texture);
    dispatchEventWith(Event::COMPLETE);
}

void ImageLoader::show(const Texture& texture)
{
    mTexture = texture;
    invalidate(Invalidation::Data);
}

// Measures first, then places the image. A side without an explicit size follows the picture's
// proportions: a 200 by 100 picture with an explicit height of 50 measures 100 wide.
void ImageLoader::draw()
{
    const QSizeF picture = mTexture.size();
    qreal measuredWidth = explicitWidth(), measuredHeight = explicitHeight();
    // Without a picture a side that is not set measures 0, and the divisions by the picture's size
    // below are not reached.
    if (picture.isEmpty()) {
        measuredWidth = std::isnan(measuredWidth) ? 0 : measuredWidth;
        measuredHeight = std::isnan(measuredHeight) ? 0 : measuredHeight;
    } else if (std::isnan(measuredWidth) && std::isnan(measuredHeight)) {
        measuredWidth = picture.width();
        measuredHeight = picture.height();
    } else if (std::isnan(measuredWidth)) {
        measuredWidth = measuredHeight * picture.width() / picture.height();
    } else if (std::isnan(measuredHeight)) {
        measuredHeight = measuredWidth * picture.height() / picture.width();
    }
    saveMeasurements(measuredWidth, measuredHeight);

    // The image's own flag: isVisible() is also false while an ancestor is hidden (a closed
    // drawer), and the picture must be placed for when it shows.
    const bool showing = !picture.isEmpty() && width() > 0 && height() > 0;
    mImage->setVisible(showing);
    // Leaving here keeps zero sizes out of the scale factors below.
    if (!showing)
        return;
    // For a 200 by 100 picture in a 100 by 100 box fit is 0.5 and cover is 1. Fit then shows it
    // 100 by 50, placed 25 down.
    const qreal fit = std::min(width() / picture.width(), height() / picture.height());
    const qreal cover = std::max(width() / picture.width(), height() / picture.height());
    if (mScaleMode == ScaleMode::Fit) {
        mImage->setTexture(mTexture);
        mImage->setSize(picture.width() * fit, picture.height() * fit);
        mImage->setPos((width() - mImage->width()) / 2, (height() - mImage->height()) / 2);
        return;
    }
    // Cover: the part of the picture that the box shows, centred.
    const QSizeF shown(width() / cover, height() / cover);
    // With the same numbers the box shows a 100 by 100 part of the picture, starting at (50, 0),
    // so 50 is cut off on the left and on the right.
    const QPointF corner((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2);
    // The part is cut from the texture instead of letting the image reach past the box, so no
    // clipping is needed.
    mImage->setTexture(mTexture.subTexture(QRectF(corner, shown)));
    mImage->setSize(width(), height());
    mImage->setPos(0, 0);
}

} // namespace platform
