/*
 * Puts the call-back button under the shared column top and ends the tile just below it.
 */
#include "controls/renderers/MenuProductComplicatedRenderer1.h"

#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

namespace app {

MenuProductComplicatedRenderer1::MenuProductComplicatedRenderer1() : MenuComplicatedTile(false)
{
    if (Place::productNameHeight() > 0)
        nameLabel()->setWordWrap(true);
}

void MenuProductComplicatedRenderer1::fillTile()
{
    // The returned y is where the button starts; the tile's height follows from it and the
    // button's own height.
    const qreal y = placeColumnTop();
    callBackButton()->setWidth(width() - 2 * COLUMN_INSET);
    callBackButton()->setPos(COLUMN_INSET, y);
    setHeight(y + callBackButton()->height() + COLUMN_INSET);
}

bool MenuProductComplicatedRenderer1::opensAt(const QPointF& local) const
{
    // Replaces the base rule, which depends on the button's height, with the one for columns.
    return MenuTileGeometry::complicatedColumnOpensAbove(height() - local.y());
}

} // namespace app
