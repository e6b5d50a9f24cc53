/*
 * Lets WideTileColumn style and place the name and the description, then takes the height from the
 * column's result plus 50 before the button is placed.
 */
#include "controls/renderers/MenuProductComplicatedRenderer4.h"

#include "controls/renderers/WideTileColumn.h"

namespace app {

namespace {
constexpr qreal FREE_BELOW = 50;
} // namespace

MenuProductComplicatedRenderer4::MenuProductComplicatedRenderer4() : MenuComplicatedTile(true)
{
    WideTileColumn::prepare(nameLabel(), descriptionLabel());
}

void MenuProductComplicatedRenderer4::fillTile()
{
    setHeight(WideTileColumn::place(*this, mItem) + FREE_BELOW);
    placeButtonInCorner();
}

} // namespace app
