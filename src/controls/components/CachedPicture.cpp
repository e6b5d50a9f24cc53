#include "controls/components/CachedPicture.h"

#include "common/events/CustomEvent.h"
#include "common/utils/ImageScaler.h"
#include "common/utils/managers/CacheManager.h"
#include "platform/engine/Image.h"
#include "theme/Assets.h"

namespace app {

using common::CacheManager;

namespace {
// The share of the box the placeholder may take before it is made smaller.
constexpr qreal PLACEHOLDER_ROOM = 0.75;
} // namespace

CachedPicture::CachedPicture(PlaceholderFit fit)
    : mFit(fit), mImage(new platform::Image(Assets::defaultTexture))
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

void CachedPicture::release()
{
    if (mTexture.isNull())
        return;
    mImage->setTexture(Assets::defaultTexture);
    mTexture = platform::Texture();
    mTextureSource.clear();
}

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
    // Progress reports carry no result; the end of another picture's load (this view showed
    // that one before) is not this one's.
    if (!answer.contains(QStringLiteral("result")) || answer.value(QStringLiteral("source")) != mModel.source)
        return;
    if (answer.value(QStringLiteral("result")).toInt() == CacheManager::CACHED)
        update();
    else
        listen(false);
}

void CachedPicture::draw()
{
    const QSizeF box = size();
    if (!mTexture.isNull()) {
        mImage->setScaleX(1);
        mImage->setScaleY(1);
        if (box.width() > 0 && box.height() > 0)
            mImage->setTexture(
                common::ImageScaler::getTextureFromTexture(mTexture, box.width(), box.height()));
        mImage->setPos(0, 0);
        mImage->setSize(box.width(), box.height());
        return;
    }
    mImage->setTexture(Assets::defaultTexture);
    mImage->readjustSize();
    const QSizeF own = mImage->size();
    const qreal side = mFit == PlaceholderFit::Width ? own.width() : own.height();
    const qreal room = PLACEHOLDER_ROOM * (mFit == PlaceholderFit::Width ? box.width() : box.height());
    const qreal scale = side > 0 && room < side ? room / side : 1;
    mImage->setScaleX(scale);
    mImage->setScaleY(scale);
    mImage->setPos((box.width() - own.width() * scale) / 2, (box.height() - own.height() * scale) / 2);
}

void CachedPicture::dispose()
{
    listen(false);
    release();
    Control::dispose();
}

} // namespace app
