/*
 * Brings the prices and the cart's amount into the tile and turns taps on plus and minus into
 * reports on the list. The commit fills and measures these parts before the base commit runs,
 * because that one calls the subclass's fillTile(), which places them by their sizes. The strike
 * is fitted last, once the old price has its place.
 */
#include "controls/renderers/MenuProductTile.h"

#include "controls/renderers/MenuTileGeometry.h"
#include "data/Cart.h"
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

namespace {

Button* iconButton(const platform::Texture& icon)
{
    auto* button = new Button;
    button->setDefaultIcon(new platform::Image(icon));
    return button;
}

} // namespace

MenuProductTile::MenuProductTile(bool withDescription)
    : MenuTile(withDescription), mPrice(new platform::Label), mOldPrice(new platform::Label),
      mStrike(new platform::Image(Assets::rendererProductMenuOldPriceTexture)),
      mMinus(iconButton(Assets::minusTexture)), mAmount(new platform::Label),
      mPlus(iconButton(Assets::plusTexture))
{
    // A price wider than its box ends in an ellipsis, never in half a glyph.
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    mPrice->setElideMode(Qt::ElideRight);
    addChild(mPrice);
    mStrike->setColor(AppTheme::color(ColorName::gray));
    addChild(mStrike);
    mOldPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mOldPrice->setElideMode(Qt::ElideRight);
    addChild(mOldPrice);
    mMinus->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
    mMinus->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { report(Operations::REMOVE); });
    addChild(mMinus);
    mAmount->setStyleName(AppTheme::STYLE_LABEL_STEPPER);
    mAmount->setPaddings(QMarginsF(4, 0, 4, 2));
    addChild(mAmount);
    mPlus->addEventListener(platform::Event::TRIGGERED, this,
                            [this](platform::Event&) { report(Operations::ADD); });
    addChild(mPlus);
}

void MenuProductTile::commitData()
{
    // Read from data() because mItem still holds the previous record until the base commit.
    const MenuTileItem next = data().value<MenuTileItem>();
    // A complex product counts as 0 here even with pieces in the cart, which hides minus and
    // amount and gives plus its call-to-action style.
    const int amount = next.isComplex ? 0 : Cart::getAmountOf(next.id);
    mMinus->setVisible(amount > 0);
    mAmount->setVisible(amount > 0);
    mAmount->setText(QString::number(amount));
    platform::restyle(mPlus, amount > 0 ? AppTheme::STYLE_BUTTON_PRIMARY_QUIET
                                        : AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY);
    mPrice->setText(next.price);
    mOldPrice->setText(next.oldPrice);
    mOldPrice->setVisible(!next.oldPrice.isEmpty());
    mStrike->setVisible(!next.oldPrice.isEmpty());
    // Validated after the texts and the restyle, so that fillTile() reads sizes that fit the new
    // record.
    for (platform::Control* part :
         {static_cast<platform::Control*>(mMinus), static_cast<platform::Control*>(mAmount),
          static_cast<platform::Control*>(mPlus), static_cast<platform::Control*>(mPrice),
          static_cast<platform::Control*>(mOldPrice)})
        part->validate();
    MenuTile::commitData();
    fitStrike();
}

bool MenuProductTile::opensAt(const QPointF& local) const
{
    // The band that does not open the card spans the tile's whole width, not just the button: with
    // plus 34 high, a touch less than 50 above the bottom is left out.
    return MenuTileGeometry::opensAbove(height() - local.y(), mPlus->height());
}

void MenuProductTile::placeButtonsInCorner()
{
    // Needs the tile's final width and height. In a tile 343 by 136 plus lands at 301, 94 and the
    // row's middle is 111.
    const qreal size = MenuTileGeometry::ROW_BUTTON_SIZE;
    mPlus->setSize(size, size);
    mPlus->setPos(width() - 8 - size, height() - 8 - size);
    const qreal middle = mPlus->y() + size / 2;
    // No gap is added here: the amount's own side paddings of 4 keep the digits off the buttons.
    mAmount->setPos(mPlus->x() - mAmount->width(), middle - mAmount->height() / 2);
    mMinus->setHeight(size);
    // Its width is read on the next line, so it is validated after the new height.
    mMinus->validate();
    mMinus->setPos(mAmount->x() - mMinus->width(), middle - size / 2);
}

void MenuProductTile::fitStrike()
{
    // The strike picture is stretched over the label's whole box, so it has to be fitted again
    // whenever the old price moves or changes size.
    mStrike->setPos(mOldPrice->pos());
    mStrike->setSize(mOldPrice->width(), mOldPrice->height());
}

} // namespace app
