/*
 * Works out the tile's height from the picture's size alone and then fits the text into it. The
 * name is measured first, the description gets whole lines of what is left, and the prices and
 * buttons are set from the bottom edge up.
 */
#include "controls/renderers/MenuProductRenderer2.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
constexpr qreal PRICE_BLOCK = 40;
} // namespace

MenuProductRenderer2::MenuProductRenderer2() : MenuProductTile(true)
{
    nameLabel()->setWordWrap(Place::productNameWordWrap());
}

void MenuProductRenderer2::fillTile()
{
    const qreal width = MenuTileGeometry::fullTileWidth(common::Device::stageWidth());
    setWidth(width);
    // The height comes from the size in the record, not from the loaded picture.
    const qreal pictureHeight =
        MenuTileGeometry::leftPictureHeight(width, QSize(mItem.preview.width, mItem.preview.height));
    const qreal height = MenuTileGeometry::leftTileHeight(pictureHeight);
    setHeight(height);
    picture()->setPos(INSET, INSET);
    picture()->setSize(0.4 * width - INSET, pictureHeight);

    const qreal left = 0.4 * width + INSET;
    // In a tile 343 wide the text starts at 145.2 and is 189.8 wide.
    const qreal column = width - left - INSET;
    nameLabel()->setPos(left, INSET);
    // The name first: the room it leaves decides how much description shows.
    const qreal nameHeight = measure(nameLabel(), column);
    descriptionLabel()->setPos(left, INSET + nameHeight);
    descriptionLabel()->setMaxHeight(
        MenuTileGeometry::leftDescriptionMaxHeight(height, nameHeight, Place::productDescriptionMaxHeight()));
    measure(descriptionLabel(), column);

    // The prices are centred in a band 40 high that ends 8 above the bottom. In a tile 136 high
    // the band starts at 88, and prices 36 high together start at 90.
    const qreal blockTop = height - INSET - PRICE_BLOCK;
    const qreal prices =
        (oldPriceLabel()->isVisible() ? oldPriceLabel()->height() : 0) + priceLabel()->height();
    qreal y = blockTop + (PRICE_BLOCK - prices) / 2;
    if (oldPriceLabel()->isVisible()) {
        oldPriceLabel()->setPos(left, y);
        y += oldPriceLabel()->height();
    }
    priceLabel()->setPos(left, y);
    placeButtonsInCorner();
}

} // namespace app
