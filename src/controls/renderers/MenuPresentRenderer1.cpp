/*
 * Lays out a present as a column tile from top to bottom, each part starting where the one above
 * ends. The tile's width comes first, because the picture, the points and the buttons depend on
 * it; its height comes last, from where the buttons end.
 */
#include "controls/renderers/MenuPresentRenderer1.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"

namespace app {

MenuPresentRenderer1::MenuPresentRenderer1() : MenuPresentTile(false)
{
    nameLabel()->setWordWrap(Place::productNameHeight() > 0);
}

void MenuPresentRenderer1::fillTile()
{
    const qreal width = MenuTileGeometry::columnTileWidth(common::Device::stageWidth());
    const qreal inner = width - 2 * INSET;
    setWidth(width);
    picture()->setPos(INSET, INSET);
    picture()->setSize(
        inner, MenuTileGeometry::columnPictureHeight(width, QSize(mItem.preview.width, mItem.preview.height),
                                                     common::Device::stageHeight()));
    const qreal nameTop = picture()->y() + picture()->height() + 4;
    nameLabel()->setPos(INSET, nameTop);
    measure(nameLabel(), inner);
    // Replaces the measured height, so what follows starts at the same distance below the name's
    // top whether the name is short or long.
    if (Place::productNameHeight() > 0)
        nameLabel()->setHeight(Place::productNameHeight());
    const qreal pointsTop = nameTop + nameLabel()->height() + 2;
    placePoints(INSET, pointsTop + ICON_SIDE / 2, width * 0.5);
    // The points are centred on the icon and may be taller than it. With pointsTop at 200 and a
    // label 20 high, the icon ends at 216 but the label at 218, so the buttons start at 222.
    const qreal buttonsTop =
        std::max(pointsTop + ICON_SIDE, pointsLabel()->y() + pointsLabel()->height()) + 4;
    placeButtons(buttonsTop + CartAmountButtons::SIZE / 2);
    setHeight(std::max(MIN_HEIGHT, buttonsTop + CartAmountButtons::SIZE + INSET));
}

} // namespace app
