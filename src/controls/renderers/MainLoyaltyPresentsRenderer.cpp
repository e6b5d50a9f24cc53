/*
 * Stacks a card, a picture and a price strip once, refills them from a record, and places them
 * when drawn. setData() changes only content and visibility and then marks the layout invalid.
 * draw() works from the tile's current width and height, so a resize needs no new record, and the
 * strip is centred by the size its price text really has.
 */
#include "controls/renderers/MainLoyaltyPresentsRenderer.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/models/ImageModel.h"
#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "controls/components/CachedPicture.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <cmath>

namespace app {

using common::Loose;

namespace {
constexpr qreal ICON_SIDE = 20;
constexpr qreal STRIP_ALPHA = 0.8;
} // namespace

MainLoyaltyPresentsRenderer::MainLoyaltyPresentsRenderer()
    : mCard(Assets::getQuad()), mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Width)),
      mStripBackground(new platform::Quad(1, 1, 0xffffff)), mStrip(new platform::LayoutGroup),
      mPrice(new platform::Label)
{
    mCard->setTouchable(false);
    addChild(mCard);
    mPicture->setTouchable(false);
    addChild(mPicture);
    mStripBackground->setAlpha(STRIP_ALPHA);
    mStripBackground->setTouchable(false);
    addChild(mStripBackground);
    mStrip->setLayout(common::HorizontalLayoutBuilder()
                          .setGap(4)
                          .setVerticalAlign(platform::VerticalAlign::Middle)
                          .build());
    mStrip->setTouchable(false);
    auto* icon = new platform::Image(Assets::loyaltyCurrencyTexture);
    icon->setSize(ICON_SIDE, ICON_SIDE);
    icon->setColor(AppTheme::color(ColorName::black));
    mStrip->addChild(icon);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mStrip->addChild(mPrice);
    addChild(mStrip);
    // The card, picture, strip background and strip take no touches, so a tap on them counts as a
    // tap on the tile, where this recognizer sits.
    new platform::TapRecognizer(this);
}

void MainLoyaltyPresentsRenderer::setData(const QJsonObject& record)
{
    mRecord = record;
    const double price = Loose::toReal(record.value("price"));
    // NaN and infinity count as no price. The whole part decides: 0.5 truncates to 0 and hides the
    // strip, 1.2 truncates to 1 and shows it; negative prices hide it too.
    const bool shown = std::isfinite(price) && std::trunc(price) > 0;
    mStrip->setVisible(shown);
    mStripBackground->setVisible(shown);
    mPrice->setText(shown ? common::To::price(price) : QString());
    mPicture->setModel(common::ImageModel(record));
    invalidate(Invalidation::Layout);
}

void MainLoyaltyPresentsRenderer::draw()
{
    mCard->setSize(width(), height());
    mPicture->setSize(width(), height());
    mStripBackground->setPos(0, height() - STRIP_HEIGHT);
    mStripBackground->setSize(width(), STRIP_HEIGHT);
    // Both are validated before the strip's size is read, or centring would use the size of the
    // previous text. In a tile 100 high, a strip 24 high lands at 100 - 32 + (32 - 24) / 2 = 72.
    mPrice->validate();
    mStrip->validate();
    mStrip->setPos((width() - mStrip->width()) / 2,
                   height() - STRIP_HEIGHT + (STRIP_HEIGHT - mStrip->height()) / 2);
}

} // namespace app
