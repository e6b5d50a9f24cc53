/*
 * Lays out a call-back product with the picture at the left and the name, description and button
 * at the right. The tile's size is settled first, from the stage and the picture's proportions,
 * because the description's limit and the button's corner both depend on it.
 */
#include "controls/renderers/MenuProductComplicatedRenderer2.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
} // namespace

MenuProductComplicatedRenderer2::MenuProductComplicatedRenderer2() : MenuComplicatedTile(true)
{
    nameLabel()->setWordWrap(Place::productNameWordWrap());
}

void MenuProductComplicatedRenderer2::fillTile()
{
    const qreal width = MenuTileGeometry::fullTileWidth(common::Device::stageWidth());
    setWidth(width);
    const qreal pictureHeight = MenuTileGeometry::leftComplicatedPictureHeight(
        width, QSize(mItem.preview.width, mItem.preview.height), common::Device::stageHeight());
    const qreal height = MenuTileGeometry::leftComplicatedTileHeight(pictureHeight);
    setHeight(height);
    picture()->setPos(INSET, INSET);
    // For a width of 340 the picture spans 8 to 136 and the text column starts at 144, 188 wide,
    // leaving 16 between them.
    picture()->setSize(0.4 * width - INSET, height - 2 * INSET);

    const qreal left = 0.4 * width + INSET;
    const qreal column = width - left - INSET;
    nameLabel()->setPos(left, INSET);
    const qreal descriptionTop = INSET + measure(nameLabel(), column) + INSET;
    descriptionLabel()->setPos(left, descriptionTop);
    // Set before measuring, so that the measured height respects it; the limit depends on where
    // the name ended.
    descriptionLabel()->setMaxHeight(MenuTileGeometry::leftComplicatedDescriptionMaxHeight(
        height, descriptionTop, Place::productDescriptionMaxHeight()));
    measure(descriptionLabel(), column);
    placeButtonInCorner();
}

} // namespace app
