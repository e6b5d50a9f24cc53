/*
 * Lays out a present with the picture at the left and a text column beside it. The picture's
 * height gives the tile's height, and the texts have to fit into that: the description's limit is
 * worked out from where the measured name ends. Points and buttons share one line at the bottom.
 */
#include "controls/renderers/MenuPresentRenderer2.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

#include <cmath>

namespace app {

MenuPresentRenderer2::MenuPresentRenderer2() : MenuPresentTile(true)
{
    nameLabel()->setWordWrap(Place::productNameWordWrap());
}

qreal MenuPresentRenderer2::descriptionMaxHeight(qreal pictureHeight, qreal descriptionTop, qreal setting)
{
    // A positive account setting wins over the space that is left in the tile.
    if (setting > 0)
        return setting;
    // Whole lines of the regular font with their spacing.
    const qreal line = AppTheme::fsRegular;
    const int lines = int(std::floor((pictureHeight - CartAmountButtons::SIZE - descriptionTop) / line));
    // Two lines of 14 would give 28 + 4 + 3 = 35, with spacing only between lines. When the name
    // leaves no room for a line, the count is zero or negative and the limit is 0.
    return lines > 0 ? line * lines + 4 + 3 * (lines - 1) : 0;
}

void MenuPresentRenderer2::fillTile()
{
    const qreal width = MenuTileGeometry::fullTileWidth(common::Device::stageWidth());
    setWidth(width);
    const qreal pictureWidth = std::floor(width * 0.4);
    const qreal pictureHeight = MenuTileGeometry::leftComplicatedPictureHeight(
        width, QSize(mItem.preview.width, mItem.preview.height), common::Device::stageHeight());
    const qreal height = MenuTileGeometry::leftComplicatedTileHeight(pictureHeight);
    setHeight(height);
    picture()->setPos(INSET, INSET);
    picture()->setSize(pictureWidth, pictureHeight);

    // For a width of 336 the picture is 134 wide (134.4 rounded down), the column starts at 150
    // and is 336 - 150 - 8 = 178 wide.
    const qreal left = INSET + pictureWidth + INSET;
    const qreal column = width - left - INSET;
    nameLabel()->setPos(left, INSET);
    const qreal descriptionTop = INSET + measure(nameLabel(), column);
    descriptionLabel()->setPos(left, descriptionTop);
    descriptionLabel()->setMaxHeight(
        descriptionMaxHeight(pictureHeight, descriptionTop, Place::productDescriptionMaxHeight()));
    measure(descriptionLabel(), column);

    // Centres the row so that the buttons end 8 above the bottom edge.
    const qreal middle = height - INSET - CartAmountButtons::SIZE / 2;
    placePoints(left, middle, width * 0.25);
    placeButtons(middle);
}

} // namespace app
