/*
 * Grows the tile around its text: WideTileColumn gives the column's bottom, the height follows
 * from it, the buttons hang from the height and the prices from plus. Each step reads what the one
 * before it set.
 */
#include "controls/renderers/MenuProductRenderer4.h"

#include "common/utils/Device.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "controls/renderers/WideTileColumn.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
// The corner button's 34 and its inset of 8, so plus starts right at the column's bottom.
constexpr qreal FREE_BELOW = 42;
} // namespace

MenuProductRenderer4::MenuProductRenderer4() : MenuProductTile(true)
{
    WideTileColumn::prepare(nameLabel(), descriptionLabel());
}

void MenuProductRenderer4::fillTile()
{
    const qreal columnBottom = WideTileColumn::place(*this, mItem);
    setHeight(columnBottom + FREE_BELOW);
    placeButtonsInCorner();
    const qreal middle = plusButton()->y() + plusButton()->height() / 2;
    priceLabel()->setPos(INSET, middle - priceLabel()->height() / 2);
    oldPriceLabel()->setPos(priceLabel()->x() + priceLabel()->width() + INSET,
                            middle - oldPriceLabel()->height() / 2);
}

} // namespace app
