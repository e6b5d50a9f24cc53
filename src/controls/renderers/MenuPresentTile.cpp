/*
 * Gives the present tiles their points price and cart buttons, while the subclasses choose the
 * positions through placePoints() and placeButtons(). A commit reads the present's amount from the
 * cart and its price from the item, then lets the base tile do the rest.
 */
#include "controls/renderers/MenuPresentTile.h"

#include "controls/renderers/MenuTileGeometry.h"
#include "data/Cart.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

namespace {
constexpr qreal POINTS_GAP = 4;
} // namespace

MenuPresentTile::MenuPresentTile(bool withDescription)
    : MenuTile(withDescription), mIcon(new platform::Image(Assets::loyaltyCurrencyTexture)),
      mPoints(new platform::Label), mButtons(this, [this](const QString& operation) { report(operation); })
{
    mIcon->setSize(ICON_SIDE, ICON_SIDE);
    mIcon->setColor(AppTheme::color(ColorName::price));
    addChild(mIcon);
    mPoints->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    addChild(mPoints);
}

MenuTileItem MenuPresentTile::readItem() const
{
    // The variant holds a PresentTileItem and is read as that type; QVariant returns a
    // default-built value when asked for a type it cannot convert to.
    return data().value<PresentTileItem>();
}

void MenuPresentTile::commitData()
{
    const PresentTileItem present = data().value<PresentTileItem>();
    // Amount and points are set before the base commit, so a layout started from there measures
    // the new text.
    mButtons.show(Cart::presentAmountOf(present.id));
    mPoints->setText(present.lprice);
    MenuTile::commitData();
}

bool MenuPresentTile::opensAt(const QPointF& local) const
{
    return MenuTileGeometry::opensAbove(height() - local.y(), CartAmountButtons::SIZE);
}

void MenuPresentTile::placePoints(qreal left, qreal middle, qreal maxWidth)
{
    mIcon->setPos(left, middle - ICON_SIDE / 2);
    // The limit must precede validate(), whose height is used for centring. With middle at 100 the
    // icon starts at 92 and a label 20 high at 90.
    mPoints->setMaxWidth(maxWidth);
    mPoints->validate();
    mPoints->setPos(left + ICON_SIDE + POINTS_GAP, middle - mPoints->height() / 2);
}

void MenuPresentTile::placeButtons(qreal middle)
{
    // Reads the tile's current width, so a layout must set that first.
    mButtons.placeRightOf(width() - INSET, middle);
}

} // namespace app
