/*
 * Shows a titled picture card whose height is worked out from the picture's stated size. setData()
 * looks up the picture model and commitData() fills the controls, then updateSize() sets the
 * height from which draw() derives the card and picture rectangles.
 */
#include "controls/fragments/MainHomeFragment.h"

#include "controls/components/CachedPicture.h"
#include "controls/components/ShadowedCard.h"
#include "data/Place.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

MainHomeFragment::MainHomeFragment(qreal width) : HomeSection(width) {}

MainHomeFragment::~MainHomeFragment() = default;

void MainHomeFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);
    mPicture = new CachedPicture(CachedPicture::PlaceholderFit::Height);
    addChild(mPicture);
    new platform::TapRecognizer(this);
}

void MainHomeFragment::setData(const QVariant& data)
{
    if (data.isValid())
        mModel = Place::getImageData(data.toMap().value(QStringLiteral("preview")).toString());
    mData = data;
    commitData();
}

void MainHomeFragment::commitData()
{
    // Data set too early or while hidden stays in mData; the refresh after the build or on
    // becoming visible picks it up.
    if (!isBuilt() || !mData.isValid() || !isVisible())
        return;
    mTitle->setText(data().value(QStringLiteral("title")).toString());
    if (mModel)
        mPicture->setModel(*mModel);
    updateSize();
}

void MainHomeFragment::updateSize()
{
    if (width() <= 0 || !mModel)
        return;
    // At width 316 the picture is 300 wide; a 600 by 400 model makes it 200 high, and the section
    // 32 + 200 + 8 = 240.
    const qreal picture = mModel->width > 0 && mModel->height > 0
                              ? (width() - 2 * INSET) * mModel->height / mModel->width
                              : DEFAULT_PICTURE_HEIGHT;
    setHeight(PICTURE_TOP + picture + INSET);
}

void MainHomeFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    // The card starts INSET above the picture and reaches the section's bottom: with a height of
    // 240 it runs from 24 to 240.
    mCard->place(QRectF(0, PICTURE_TOP - INSET, width(), height() - PICTURE_TOP + INSET));
    mPicture->setPos(INSET, PICTURE_TOP);
    mPicture->setSize(width() - 2 * INSET, height() - PICTURE_TOP - INSET);
}

} // namespace app
