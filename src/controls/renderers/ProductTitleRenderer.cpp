/*
 * Fills and lays out the title section. commitData() only stores the record and, for another
 * product, marks the pictures as not yet shown; the next layout pass with a real width sizes the
 * picture area and calls showPictures(), which fills the two slots and asks the cache for a
 * missing full picture. The answer comes back through cache_eventHandler(), which runs
 * showPictures() again. mAwaited ties request and answer together, so an answer for an earlier
 * product is dropped.
 */
#include "controls/renderers/ProductTitleRenderer.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/CacheManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListBase.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

#include <cmath>

namespace app {

using common::ApiManager;
using common::CacheManager;
using platform::Event;
using platform::ImageLoader;

namespace {
// The picture area's share of the inner width when the full picture's size is unknown.
constexpr qreal UNSIZED_SHARE = 0.4;
} // namespace

ProductTitleRenderer::ProductTitleRenderer()
    : mStandard(new ImageLoader), mPreview(new ImageLoader), mTitle(new platform::Label),
      mFavorite(new platform::Button)
{
    mStandard->setScaleMode(ImageLoader::ScaleMode::Cover);
    addChild(mStandard);
    mPreview->setScaleMode(ImageLoader::ScaleMode::Cover);
    mPreview->setVisible(false);
    // The preview in place: the full picture may be decoded by now, or still on its way.
    mPreview->addEventListener(Event::COMPLETE, this, [this](Event&) { showPictures(); });
    // Added after the full picture's slot, so that it lies over it.
    addChild(mPreview);
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mFavorite->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
    mFavorite->setHasLabelTextRenderer(false);
    auto* icon = new platform::Image(Assets::productFavoriteTexture);
    icon->setColor(AppTheme::color(ColorName::primary));
    mFavorite->setDefaultIcon(icon);
    // mRecord is read at the press, not when the listener is made, so a reused row sends the
    // product it shows at that moment.
    mFavorite->addEventListener(Event::TRIGGERED, this, [this](Event&) {
        if (owner())
            owner()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                       QVariantMap{{QStringLiteral("operation"), Operations::FAVORITES},
                                                   {QStringLiteral("item"), QVariant::fromValue(mRecord)}});
    });
    addChild(mFavorite);
    addEventListener(common::CustomEvent::CACHE, this, &ProductTitleRenderer::cache_eventHandler);
}

void ProductTitleRenderer::commitData()
{
    // Data of another type leaves the last record in place.
    if (!data().canConvert<ProductCardSection>())
        return;
    const ProductCardSection record = data().value<ProductCardSection>();
    const bool another = !mHasRecord || record.id != mRecord.id;
    mRecord = record;
    mHasRecord = true;
    // The layout pass turns back for widths of 0 or less, so -1 equals no width it compares with
    // and forces the pictures to be sized and shown anew.
    if (another) {
        mTitle->setText(mRecord.title);
        mAwaited.clear();
        mPicturesWidth = -1;
    }
    // Needed for the same product too, and it invalidates the layout, which brings the pass that
    // shows a new product's pictures.
    showFavorite();
}

void ProductTitleRenderer::updateChildrenLayout()
{
    const qreal w = width();
    if (!mHasRecord || w <= 0)
        return;
    // showPictures() invalidates the layout itself. Without the remembered width each pass would
    // request the pictures and ask for another pass.
    if (mPicturesWidth != w) {
        mPicturesWidth = w;
        sizePictures();
        showPictures();
    }
    const qreal inner = w - 2 * EDGE;
    mPreview->setPos(EDGE, EDGE);
    mPreview->setSize(inner, mPictureHeight);
    // The sizes set for an earlier picture have to be reset before validate(), or the centring
    // below would use them instead of the placeholder's own.
    if (mStandard->texture() == Assets::defaultTexture.texture()) {
        // The placeholder at its own size, in the middle of the picture area.
        mStandard->resetWidth();
        mStandard->resetHeight();
        mStandard->validate();
        mStandard->setPos((w - mStandard->width()) / 2, EDGE + (mPictureHeight - mStandard->height()) / 2);
    } else {
        mStandard->setPos(EDGE, EDGE);
        mStandard->setSize(inner, mPictureHeight);
    }

    const bool favorite = mFavorite->isVisible();
    const qreal top = EDGE + mPictureHeight + EDGE;
    mTitle->setPos(EDGE, top);
    // At a width of 320 the title gets 264 beside the button and 304 without it.
    mTitle->setWidth(w - EDGE - (favorite ? FAVORITE_ROOM : EDGE));
    // The height is measured afresh for the text wrapped at this width; the row's height depends
    // on it.
    mTitle->resetHeight();
    mTitle->validate();
    mFavorite->validate();
    mFavorite->setPos(w - EDGE - mFavorite->width(), top);

    const qreal titleHeight = mTitle->height();
    // Until both picture and title have a height, the row keeps the one it has.
    if (mPictureHeight <= 0 || titleHeight <= 0) {
        place(height());
        return;
    }
    const qreal line = favorite ? std::max(titleHeight, mFavorite->height()) : titleHeight;
    // The three edges lie above the picture, below it and under the text: a picture 228 high and a
    // line of 40 make 292.
    place(mPictureHeight + line + 3 * EDGE);
}

// A picture of 600 by 450 at a row width of 320 has an inner width of 304 and gets 228; without a
// size the area is 121 high. Both dimensions must be positive, which also keeps the division from
// a zero width.
void ProductTitleRenderer::sizePictures()
{
    const qreal inner = width() - 2 * EDGE;
    const common::ImageModel& standard = mRecord.standard;
    mPictureHeight = standard.width > 0 && standard.height > 0
                         ? std::floor(standard.height * inner / standard.width)
                         : std::floor(UNSIZED_SHARE * inner);
}

void ProductTitleRenderer::showPictures()
{
    const QString standard = mRecord.standard.source;
    const QString preview = mRecord.preview.source;
    const QImage decoded = standard.isEmpty() ? QImage() : CacheManager::getBitmap(standard);
    // The placeholder is laid out differently from a picture, so a changed source needs a new
    // pass.
    invalidate(Invalidation::Layout);
    if (!decoded.isNull()) {
        mAwaited.clear();
        mStandard->setSource(platform::Texture::fromImage(decoded));
        mPreview->setVisible(false);
        mPreview->setSource(platform::Texture());
        return;
    }
    if (!standard.isEmpty()) {
        // Also without a preview: the placeholder stands in until the picture comes.
        mAwaited = standard;
        CacheManager::addLoad(standard, this);
    }
    // The preview's loader fetches by itself: only an address the transport allows.
    const QUrl address(preview);
    // Without a full picture the preview is not used either, even if it has an address.
    if (standard.isEmpty() || preview.isEmpty() || !ApiManager::isAllowedAddress(address)) {
        mStandard->setSource(Assets::defaultTexture);
        mPreview->setVisible(false);
        mPreview->setSource(platform::Texture());
        return;
    }
    mPreview->setVisible(true);
    // A preview already in the texture cache covers the area at once, so nothing is put behind it.
    // Otherwise the placeholder shows until COMPLETE brings this method back here.
    if (CacheManager::textureCache().contains(ImageLoader::cacheKey(address, mPreview->textureScale())))
        mStandard->setSource(platform::Texture());
    else
        mStandard->setSource(Assets::defaultTexture);
    mPreview->setSource(address);
}

// The icon is chosen anew at each commit, so a changed favourite shows once the record is
// committed again.
void ProductTitleRenderer::showFavorite()
{
    const bool shown = User::isAuthed() && Place::isEnabledFavorites() && !mRecord.isPresent;
    mFavorite->setVisible(shown);
    mFavorite->setIncludeInLayout(shown);
    if (auto* icon = qobject_cast<platform::Image*>(mFavorite->defaultIcon()))
        icon->setTexture(User::isFavorite(mRecord.id) ? Assets::productFavoriteSelectedTexture
                                                      : Assets::productFavoriteTexture);
    invalidate(Invalidation::Layout);
}

void ProductTitleRenderer::cache_eventHandler(Event& event)
{
    const QVariantMap answer = event.data().toMap();
    // Progress events carry no result; one of a picture without a size has a total of 0.
    if (mAwaited.isEmpty() || answer.value(QStringLiteral("source")).toString() != mAwaited ||
        !answer.contains(QStringLiteral("result")))
        return;
    // Cleared first, because showPictures() sets it again if the picture is still not to be had
    // from the cache. After a failed load the preview or placeholder stays.
    mAwaited.clear();
    if (answer.value(QStringLiteral("result")).toInt() == CacheManager::CACHED)
        showPictures();
}

} // namespace app
