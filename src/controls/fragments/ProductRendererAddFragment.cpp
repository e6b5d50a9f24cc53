/*
 * Shows a record's prices and cart amount, and turns the two buttons into operations that carry
 * the record. The constructor creates every part once; after that commitData() only changes texts,
 * visibility and the style of plus, then invalidates the layout. The next draw reaches
 * placeControls(), which measures the parts and positions them. A tap does not change the amount
 * here: the new one shows after the next commitData().
 */
#include "controls/fragments/ProductRendererAddFragment.h"

#include "common/utils/To.h"
#include "data/Cart.h"
#include "models/MenuTileItem.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Restyle.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

namespace app {

using platform::Button;
using platform::Event;

namespace {

constexpr qreal PRICE_LEFT = 16;

Button* iconButton(const platform::Texture& icon)
{
    auto* button = new Button;
    button->setHasLabelTextRenderer(false);
    button->setDefaultIcon(new platform::Image(icon));
    return button;
}

} // namespace

ProductRendererAddFragment::ProductRendererAddFragment()
    : mPrice(new platform::Label), mOldPrice(new platform::Label),
      mStrike(Assets::separator(AppTheme::color(ColorName::gray), 1)),
      mMinus(iconButton(Assets::minusTexture)), mAmount(new platform::Label),
      mPlus(iconButton(Assets::plusTexture))
{
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    addChild(mPrice);
    mOldPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mOldPrice->setVisible(false);
    addChild(mOldPrice);
    mStrike->setVisible(false);
    addChild(mStrike);
    mMinus->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
    mMinus->addEventListener(Event::TRIGGERED, this, [this](Event&) { sendWithItem(Operations::REMOVE); });
    addChild(mMinus);
    mAmount->setStyleName(AppTheme::STYLE_LABEL_STEPPER);
    // QMarginsF takes left, top, right, bottom: 4 at each side keeps the digits off the buttons.
    mAmount->setPaddings(QMarginsF(4, 0, 4, 2));
    addChild(mAmount);
    mPlus->setStyleName(AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY);
    mPlus->addEventListener(Event::TRIGGERED, this, [this](Event&) { sendWithItem(Operations::ADD); });
    addChild(mPlus);
}

void ProductRendererAddFragment::setData(const ProductAddBarItem& item)
{
    mItem = item;
    commitData();
}

void ProductRendererAddFragment::commitData()
{
    if (!mItem)
        return;
    mPrice->setText(mItem->price);
    const int amount = Cart::getAmountOf(mItem->id);
    // Two pieces of a plain product give true, two of a complex one give false, so minus and the
    // amount stay hidden for the latter.
    const bool inCart = !mItem->isComplex && amount > 0;
    // An old price of 0 means there is none; the label is then emptied and hidden with its strike.
    const bool oldPrice = !mItem->isComplex && mItem->oldPrice != 0;
    mOldPrice->setText(oldPrice ? MenuTileItem::money(mItem->oldPrice) : QString());
    mOldPrice->setVisible(oldPrice);
    mStrike->setVisible(oldPrice);
    mMinus->setVisible(inCart);
    mAmount->setVisible(inCart);
    mAmount->setText(QString::number(amount));
    platform::restyle(mPlus, inCart ? AppTheme::STYLE_BUTTON_PRIMARY_QUIET
                                    : AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY);
    invalidate(Invalidation::Layout);
}

void ProductRendererAddFragment::placeControls()
{
    // All sizes must be current before the arithmetic below. The casts give the braced list a
    // single element type, which the loop cannot deduce from a mix of labels and buttons.
    for (platform::Control* part :
         {static_cast<platform::Control*>(mPrice), static_cast<platform::Control*>(mOldPrice),
          static_cast<platform::Control*>(mMinus), static_cast<platform::Control*>(mAmount),
          static_cast<platform::Control*>(mPlus)})
        part->validate();
    // The old price above the price, the two centred together.
    const qreal above = mOldPrice->isVisible() ? mOldPrice->height() : 0;
    // With a price 20 high and an old price 16 high, the pair starts at (56 - 36) / 2 = 10, so the
    // price sits at 26 and the old price at 10. Without an old price, the price alone is centred
    // at 18.
    mPrice->setPos(PRICE_LEFT, middleFor(above + mPrice->height()) + above);
    mOldPrice->setPos(mPrice->x() + mPrice->width() - mOldPrice->width(), mPrice->y() - mOldPrice->height());
    mStrike->setSize(mOldPrice->width(), 1);
    mStrike->setPos(mOldPrice->x(), mOldPrice->y() + mOldPrice->height() / 2);
    // Plus is placed first, because the amount is set against its left edge and minus against the
    // amount's; a wider amount pushes minus to the left while plus stays put.
    mPlus->setPos(width() - EDGE - mPlus->width(), middleFor(mPlus->height()));
    mAmount->setPos(mPlus->x() - mAmount->width(), middleFor(mAmount->height()));
    mMinus->setPos(mAmount->x() - mMinus->width(), middleFor(mMinus->height()));
}

void ProductRendererAddFragment::sendWithItem(const QString& operation)
{
    if (mItem)
        send({{QStringLiteral("operation"), operation},
              {QStringLiteral("item"), QVariant::fromValue(*mItem)}});
}

} // namespace app
