/*
 * Shows one news item as a title above a card, in two steps. commitData() passes the item's texts,
 * picture model and times to the children, and updateChildrenLayout() stacks them from the top
 * down, since the card starts where the measured title ends. The resulting card box is kept
 * because the tap zone tests against it.
 */
#include "controls/renderers/MainNewsRenderer.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/components/NewsTimeBadge.h"
#include "controls/components/ShadowedCard.h"
#include "data/Place.h"
#include "models/NewsObject.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

#include <cmath>

namespace app {

MainNewsRenderer::MainNewsRenderer()
    : mTitle(new platform::Label), mCard(std::make_unique<ShadowedCard>(this)),
      mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Inside)), mBadge(new NewsTimeBadge)
{
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    addChild(mPicture);
    addChild(mBadge);
    _trigger = new platform::TapRecognizer(this);
    // The box is read at each tap, so the zone follows the latest layout; before the first layout
    // it is empty and contains no point.
    _trigger->setZone([this](const QPointF& local) { return mCardBox.contains(local); });
}

// Defined here, where ShadowedCard is a complete type, because the header only forward-declares it
// and unique_ptr needs the full type to delete it.
MainNewsRenderer::~MainNewsRenderer() = default;

void MainNewsRenderer::commitData()
{
    if (!data().isValid()) {
        mBadge->setItem(std::nullopt);
        return;
    }
    const NewsObject item = NewsObject::fromVariant(data());
    mTitle->setText(common::LocaleManager::getTranslate(item.name));
    mPicture->setModel(Place::getImageData(item.preview));
    mBadge->setItem(item);
}

void MainNewsRenderer::updateChildrenLayout()
{
    const qreal width = this->width();
    if (width <= 0)
        return;
    mTitle->setWidth(width);
    mTitle->validate();
    const qreal area = width - 2 * INSET;
    const common::ImageModel& model = mPicture->model();
    // The size check also prevents a division by zero. With a width of 336 the area is 320: a 640
    // x 480 picture gets 480 * 320 / 640 = 240, one without a size 0.3 * 320 = 96.
    const qreal pictureHeight = model.width > 0 && model.height > 0
                                    ? std::trunc(qreal(model.height) * area / model.width)
                                    : HEIGHT_WITHOUT_SIZE * area;
    mCardBox = QRectF(0, mTitle->height() + INSET, width, pictureHeight + 2 * INSET);
    mCard->place(mCardBox);
    mPicture->setPos(INSET, mCardBox.y() + INSET);
    mPicture->setSize(area, pictureHeight);
    mBadge->validate();
    mBadge->setPos(INSET, mCardBox.bottom() - INSET - mBadge->height());
    saveMeasurements(width, mCardBox.bottom());
}

} // namespace app
