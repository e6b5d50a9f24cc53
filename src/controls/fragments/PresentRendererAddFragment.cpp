/*
 * Shows the price and the cart amount of one optional record and sends that record with each tap
 * on the amount buttons. setData() stores the record; commitData() refreshes the texts from it and
 * the cart, then invalidates the layout so that placeControls() runs on the next draw.
 */
#include "controls/fragments/PresentRendererAddFragment.h"

#include "data/Cart.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

PresentRendererAddFragment::PresentRendererAddFragment()
    : ProductBarFragment(SHADOW_ANGLE, SHADOW_BLUR, BACKGROUND_REACH),
      mIcon(new platform::Image(Assets::loyaltyCurrencyTexture)), mPrice(new platform::Label),
      mButtons(this, [this](const QString& operation) {
          // Until setData() has stored a record, a tap sends nothing.
          if (mItem)
              send({{QStringLiteral("operation"), operation},
                    {QStringLiteral("item"), QVariant::fromValue(*mItem)}});
      })
{
    mIcon->setSize(ICON_SIDE, ICON_SIDE);
    mIcon->setColor(AppTheme::color(ColorName::primary));
    addChild(mIcon);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_LARGE_PRIMARY);
    addChild(mPrice);
}

void PresentRendererAddFragment::setData(const ProductAddBarItem& item)
{
    mItem = item;
    commitData();
}

void PresentRendererAddFragment::commitData()
{
    if (!mItem)
        return;
    mPrice->setText(mItem->price);
    mButtons.show(Cart::presentAmountOf(mItem->id));
    invalidate(Invalidation::Layout);
}

void PresentRendererAddFragment::placeControls()
{
    mIcon->setPos(EDGE, middleFor(ICON_SIDE));
    // The label's height is current only after validate(), and the centring below depends on it.
    mPrice->validate();
    mPrice->setPos(PRICE_LEFT, middleFor(mPrice->height()));
    mButtons.placeRightOf(width() - EDGE, HEIGHT / 2);
}

} // namespace app
