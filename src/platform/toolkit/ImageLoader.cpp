#include "platform/toolkit/ImageLoader.h"

#include "platform/engine/Image.h"

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cmath>

namespace platform {

namespace {
QPointer<QNetworkAccessManager>& networkSlot()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

QNetworkAccessManager* network()
{
    auto& manager = networkSlot();
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}
} // namespace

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

void ImageLoader::setSource(const Texture& texture)
{
    cancelLoad();
    mUrl = QUrl();
    show(texture);
}

void ImageLoader::setSource(const QUrl& url)
{
    if (url == mUrl && (isLoaded() || mReply))
        return;
    cancelLoad();
    mUrl = url;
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
    mColor = color & 0xffffff;
    mImage->setColor(mColor);
}

void ImageLoader::setTextureScale(qreal scale)
{
    if (scale > 0)
        mTextureScale = scale;
}

void ImageLoader::cancelLoad()
{
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
        mReply->deleteLater();
    }
    mReply = nullptr;
}

void ImageLoader::load()
{
    const QString key = mUrl.toString();
    if (textureCache().contains(key)) {
        show(textureCache().texture(key));
        dispatchEventWith(Event::COMPLETE);
        return;
    }
    mReply = network()->get(QNetworkRequest(mUrl));
    connect(mReply, &QNetworkReply::finished, this, &ImageLoader::loaded);
}

void ImageLoader::loaded()
{
    QNetworkReply* reply = mReply;
    mReply = nullptr;
    if (!reply || isDisposed())
        return;
    reply->deleteLater();
    QImage picture;
    if (reply->error() == QNetworkReply::NoError) {
        QImageReader reader(reply);
        picture = reader.read();
    }
    if (picture.isNull()) {
        qWarning("ImageLoader: no picture at %s", qPrintable(mUrl.toDisplayString()));
        dispatchEventWith(Event::IO_ERROR, false, mUrl);
        return;
    }
    const Texture texture = Texture::fromImage(picture, mTextureScale);
    textureCache().insert(mUrl.toString(), texture);
    show(texture);
    dispatchEventWith(Event::COMPLETE);
}

void ImageLoader::show(const Texture& texture)
{
    mTexture = texture;
    invalidate(Invalidation::Data);
}

void ImageLoader::draw()
{
    const QSizeF picture = mTexture.size();
    qreal measuredWidth = explicitWidth(), measuredHeight = explicitHeight();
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
    if (!showing)
        return;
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
    const QPointF corner((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2);
    mImage->setTexture(mTexture.subTexture(QRectF(corner, shown)));
    mImage->setSize(width(), height());
    mImage->setPos(0, 0);
}

} // namespace platform
