/*
 * Draws a present as a square tile whose text band is as high as its name needs. The constructor
 * fixes the side, the styles and the drawing order; commitData() fills the picture, name and price
 * and positions them in the same step, which works because the side never changes.
 */
#include "controls/renderers/MainHomePresentRenderer.h"

#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CachedPicture.h"
#include "data/Place.h"
#include "models/ProductObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
constexpr qreal PRICE_GAP = 4;
} // namespace

MainHomePresentRenderer::MainHomePresentRenderer(qreal side)
    : mSide(side), mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Width)),
      mBand(Assets::getQuad(0xffffff, BAND_ALPHA)), mName(new platform::Label),
      mIcon(new platform::Image(Assets::loyaltyCurrencyTexture)), mPrice(new platform::Label)
{
    setSize(side, side);
    mPicture->setSize(side, side);
    addChild(mPicture);
    addChild(mBand);
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    addChild(mName);
    mIcon->setSize(ICON_SIDE, ICON_SIDE);
    mIcon->setColor(AppTheme::color(ColorName::price));
    addChild(mIcon);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    addChild(mPrice);
    new platform::TapRecognizer(this);
}

void MainHomePresentRenderer::commitData()
{
    const auto present = data().toMap().value(QStringLiteral("present")).value<ProductObject>();
    // A present with an empty id leaves the tile's earlier content and positions untouched.
    if (present.id.isEmpty())
        return;
    mPicture->setModel(Place::getImageData(present.preview));
    mName->setText(common::LocaleManager::getTranslate(present.name));
    mPrice->setText(common::To::price(present.lPrice));

    const qreal inner = mSide - 2 * INSET;
    mName->setWidth(inner);
    mName->validate();
    mPrice->setMaxWidth(inner - ICON_SIDE - PRICE_GAP);
    mPrice->validate();
    // Depends on the name having been validated at its final width. On a side of 160 with a name
    // 20 high the band is 8 + 20 + 8 + 16 + 8 = 60: it starts at 100, the name at 108 and the icon
    // at 136, and the price may be 144 - 16 - 4 = 124 wide.
    const qreal band = INSET + mName->height() + INSET + ICON_SIDE + INSET;
    mBand->setPos(0, mSide - band);
    mBand->setSize(mSide, band);
    mName->setPos(INSET, mBand->y() + INSET);
    mIcon->setPos(INSET, mSide - INSET - ICON_SIDE);
    mPrice->setPos(INSET + ICON_SIDE + PRICE_GAP, mIcon->y() + (ICON_SIDE - mPrice->height()) / 2);
}

} // namespace app
