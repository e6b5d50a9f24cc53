#pragma once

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
// Loaded pictures are kept in the shared texture cache. Sends COMPLETE once a loaded picture
// is shown and IO_ERROR when it cannot be loaded (showing nothing).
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

    void dispose() override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;
    bool hitsOwnArea() const override { return true; }

private:
    void load();
    void loaded();
    void show(const Texture& texture);
    void cancelLoad();

    QUrl mUrl;
    Texture mTexture;
    ScaleMode mScaleMode = ScaleMode::Fit;
    QRgb mColor = 0xffffff;
    qreal mTextureScale = 1;
    QPointer<QNetworkReply> mReply;
    Image* mImage;
};

} // namespace platform
