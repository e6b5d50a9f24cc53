/*
 * Fills a narrow tile from the top down: placeColumnTop() gives the first free y, the price row
 * moves it on, and the button row below closes the tile's height.
 */
#include "controls/renderers/MenuProductRenderer1.h"

#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

#include <algorithm>

namespace app {

MenuProductRenderer1::MenuProductRenderer1() : MenuProductTile(false)
{
    // Wraps only when placeColumnTop() will give the name a fixed height.
    if (Place::productNameHeight() > 0)
        nameLabel()->setWordWrap(true);
}

void MenuProductRenderer1::fillTile()
{
    qreal y = placeColumnTop();
    const qreal width = this->width();
    // The caps keep both prices on one row: in a tile 163 wide they are 81.5 and 65.2, so the old
    // price ends at 97.5 + 65.2 = 162.7 at the furthest.
    priceLabel()->setMaxWidth(width * 0.5);
    priceLabel()->validate();
    priceLabel()->setPos(COLUMN_INSET, y);
    oldPriceLabel()->setMaxWidth(width * 0.4);
    oldPriceLabel()->validate();
    oldPriceLabel()->setPos(COLUMN_INSET + priceLabel()->width() + COLUMN_INSET, y);
    y += std::max(priceLabel()->height(), oldPriceLabel()->height()) + COLUMN_INSET;

    // Minus, amount and plus at the right, centred on plus; hidden parts take no room.
    qreal right = width - COLUMN_INSET;
    const qreal middle = y + plusButton()->height() / 2;
    plusButton()->setPos(right - plusButton()->width(), y);
    right = plusButton()->x() - COLUMN_INSET;
    // The commit shows and hides amount and minus together, so one test serves both.
    if (amountLabel()->isVisible()) {
        amountLabel()->setPos(right - amountLabel()->width(), middle - amountLabel()->height() / 2);
        minusButton()->setPos(amountLabel()->x() - COLUMN_INSET - minusButton()->width(),
                              middle - minusButton()->height() / 2);
    }
    setHeight(y + plusButton()->height() + COLUMN_INSET);
    fitStrike();
}

} // namespace app
