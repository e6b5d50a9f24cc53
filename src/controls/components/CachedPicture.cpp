/*
 * Shows either a placeholder or a cached picture in one image child, with mTexture deciding which.
 * setModel() leads to update(), which takes the bitmap from the cache or asks for a load and
 * listens for its reports; cacheHandler() comes back to update() once the picture is there. Each
 * update only marks the data invalid, and draw() then sizes and places the image.
 */
#include "controls/components/CachedPicture.h"

#include "common/events/CustomEvent.h"
#include "common/utils/ImageScaler.h"
#include "common/utils/managers/CacheManager.h"
#include "platform/engine/Image.h"
#include "theme/Assets.h"

#include <algorithm>

namespace app {

using common::CacheManager;

namespace {
// The share of the box the placeholder may take before it is made smaller.
constexpr qreal PLACEHOLDER_ROOM = 0.75;
} // namespace

CachedPicture::CachedPicture(PlaceholderFit fit, PictureFit pictureFit)
    : mFit(fit), mPictureFit(pictureFit), mImage(new platform::Image(Assets::defaultTexture))
{
    addRawChildAt(mImage, 0);
}

void CachedPicture::setModel(const common::ImageModel& model)
{
    mModel = model;
    update();
}

void CachedPicture::update()
{
    const QImage bitmap = mModel.source.isEmpty() ? QImage() : CacheManager::getBitmap(mModel.source);
    if (bitmap.isNull()) {
        release();
        // The listener is in place before the load is requested, so a report sent during the
        // request is not missed. A model without source ends any earlier waiting.
        listen(!mModel.source.isEmpty());
        if (mListening)
            CacheManager::addLoad(mModel.source, this);
    } else {
        listen(false);
        // The same picture again keeps its texture: nothing to release or make.
        if (mTexture.isNull() || mTextureSource != mModel.source) {
            release();
            mTexture = platform::Texture::fromImage(bitmap);
            mTextureSource = mModel.source;
        }
    }
    invalidate(Invalidation::Data);
}

// The image goes back to the shared placeholder before this view lets go of its texture, so it
// does not go on using a released one. Without a texture there is nothing to undo.
void CachedPicture::release()
{
    if (mTexture.isNull())
        return;
    mImage->setTexture(Assets::defaultTexture);
    mTexture = platform::Texture();
    mTextureSource.clear();
}

// Registers the handler at most once: setting models repeatedly during a wait keeps the one
// listener, and cacheHandler() sorts the reports by source.
void CachedPicture::listen(bool on)
{
    if (on == mListening)
        return;
    mListening = on;
    if (on)
        addEventListener(common::CustomEvent::CACHE, this, &CachedPicture::cacheHandler);
    else
        removeEventListener(common::CustomEvent::CACHE, this, &CachedPicture::cacheHandler);
}

void CachedPicture::cacheHandler(platform::Event& event)
{
    const QVariantMap answer = event.data().toMap();
    // Reports of another picture's load (this view showed that one before) are not this one's.
    if (answer.value(QStringLiteral("source")) != mModel.source)
        return;
    // Progress reports carry no result.
    if (!answer.contains(QStringLiteral("result"))) {
        emit loadProgress(answer.value(QStringLiteral("bytesLoaded")).toLongLong(),
                          answer.value(QStringLiteral("bytesTotal")).toLongLong());
        return;
    }
    const bool loaded = answer.value(QStringLiteral("result")).toInt() == CacheManager::CACHED;
    if (loaded)
        update();
    else
        listen(false);
    // Sent after update(), so that receivers already find hasPicture() and isWaiting() up to date.
    emit loadEnded(loaded);
}

void CachedPicture::draw()
{
    const QSizeF box = size();
    if (mTexture.isNull()) {
        drawPlaceholder(box);
        return;
    }
    // drawPlaceholder() may have left a scale on the same image, which would distort the sizes set
    // below.
    mImage->setScaleX(1);
    mImage->setScaleY(1);
    if (mPictureFit == PictureFit::Contain) {
        mImage->setTexture(mTexture);
        // A 400 by 400 picture in a box of 200 by 100 becomes 100 by 100 and starts at x 50.
        const QSizeF fitted = mTexture.size().scaled(box, Qt::KeepAspectRatio);
        mImage->setSize(fitted.width(), fitted.height());
        mImage->setPos((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2);
        return;
    }
    // A box without area cannot be cropped to, so the image keeps its texture until there is room.
    if (box.width() > 0 && box.height() > 0)
        mImage->setTexture(common::ImageScaler::getTextureFromTexture(mTexture, box.width(), box.height()));
    mImage->setPos(0, 0);
    mImage->setSize(box.width(), box.height());
}

void CachedPicture::drawPlaceholder(const QSizeF& box)
{
    mImage->setTexture(Assets::defaultTexture);
    mImage->readjustSize();
    const QSizeF own = mImage->size();
    qreal scale = 1;
    // Guards the divisions below; a placeholder without area keeps scale 1.
    if (own.width() > 0 && own.height() > 0) {
        switch (mFit) {
        case PlaceholderFit::Width:
            // A placeholder 200 wide in a box 160 wide gets 0.75 * 160 / 200 = 0.6 and shows 120
            // wide; in a box 400 wide the result 1.5 is capped at 1.
            scale = std::min<qreal>(1, PLACEHOLDER_ROOM * box.width() / own.width());
            break;
        case PlaceholderFit::Height:
            scale = std::min<qreal>(1, PLACEHOLDER_ROOM * box.height() / own.height());
            break;
        case PlaceholderFit::Inside:
            scale = std::min<qreal>({1, box.width() / own.width(), box.height() / own.height()});
            break;
        case PlaceholderFit::Own:
            break;
        }
    }
    mImage->setScaleX(scale);
    mImage->setScaleY(scale);
    mImage->setPos((box.width() - own.width() * scale) / 2, (box.height() - own.height() * scale) / 2);
}

void CachedPicture::dispose()
{
    // Listening stops first so that no late report starts a new update, and release() still needs
    // mImage, so both come before the base class's disposal.
    listen(false);
    release();
    Control::dispose();
}

} // namespace app
