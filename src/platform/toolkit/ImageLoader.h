#pragma once

#include "platform/engine/PictureDecoder.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/TextureCache.h"

#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

class Image;

// Shows a texture, or a picture loaded from an address (http, https, file, qrc), scaled into
// its box. Fit shows the whole picture centred in the box; Cover fills the box and crops what
// lies outside. Without an explicit size the loader takes the picture's size in points (at
// the texture scale); with only a width or a height, the other follows the picture's aspect.
// Pictures decode on a background thread; their textures are kept in the shared texture
// cache by address and texture scale. Sends COMPLETE once a loaded picture is shown and
// IO_ERROR when it cannot be loaded (showing nothing).
//
// For long lists: while decoding is delayed (the list moves) a downloaded picture waits as
// bytes, and while texture creation is delayed a decoded picture waits as pixels; with a
// texture queue duration, textures of all loaders are made one at a time, that many seconds
// apart on the frame clock.
class ImageLoader : public Control
{
    Q_OBJECT
public:
    enum class ScaleMode
    {
        Fit,
        Cover
    };

    static StyleProviderSlot& globalStyleProvider();
    static TextureCache& textureCache();
    // The cache key of a picture: its address at its texture scale.
    static QString cacheKey(const QUrl& url, qreal scale);
    // The network access the loaders use (tests and the app can bring their own).
    static void setNetworkAccessManager(QNetworkAccessManager* manager);

    ImageLoader();
    ~ImageLoader() override;

    void setSource(const Texture& texture);
    void setSource(const QUrl& url);
    const QUrl& sourceUrl() const { return mUrl; }
    const Texture& texture() const { return mTexture; }
    bool isLoaded() const { return !mTexture.isNull(); }

    ScaleMode scaleMode() const { return mScaleMode; }
    void setScaleMode(ScaleMode mode);
    QRgb color() const { return mColor; }
    void setColor(QRgb color);
    // Pixels per point of loaded pictures.
    qreal textureScale() const { return mTextureScale; }
    void setTextureScale(qreal scale);

    bool delayDecoding() const { return mDelayDecoding; }
    void setDelayDecoding(bool delay);
    // A downloaded picture waits for its decoding.
    bool isWaitingForDecoding() const { return !mBytes.isNull(); }
    bool delayTextureCreation() const { return mDelayTextureCreation; }
    void setDelayTextureCreation(bool delay);
    double textureQueueDuration() const { return mTextureQueueDuration; }
    void setTextureQueueDuration(double seconds) { mTextureQueueDuration = seconds; }
    // A decoded picture waits for its texture.
    bool isWaitingForTexture() const { return !mPending.isNull(); }

    void dispose() override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;
    bool hitsOwnArea() const override { return true; }

private:
    friend class TextureQueue;

    void load();
    void loaded();
    void decode(const QByteArray& bytes);
    void decoded(const QImage& picture);
    void requestTexture();
    void makeTexture();
    void show(const Texture& texture);
    void cancelLoad();

    QUrl mUrl;
    Texture mTexture;
    ScaleMode mScaleMode = ScaleMode::Fit;
    QRgb mColor = 0xffffff;
    qreal mTextureScale = 1;
    bool mDelayDecoding = false;
    bool mDelayTextureCreation = false;
    double mTextureQueueDuration = 0;
    QPointer<QNetworkReply> mReply;
    // Cancelled by every new load, so that a decode of an older one is skipped or dropped.
    PictureDecoder::Ticket mDecode;
    QByteArray mBytes;
    bool mDecoding = false;
    QImage mPending;
    Image* mImage;
};

} // namespace platform
