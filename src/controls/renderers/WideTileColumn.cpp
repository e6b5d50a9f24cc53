/*
 * Stacks a tile's picture, name and description from the top down, each placed by the measured
 * height of the one before. prepare() sets the label limits that this measuring then meets.
 */
#include "controls/renderers/WideTileColumn.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTile.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
} // namespace

void WideTileColumn::prepare(platform::Label* name, platform::Label* description)
{
    name->setWordWrap(Place::productNameWordWrap());
    // A maximum of 0 or less sets no limit.
    if (Place::productDescriptionMaxHeight() > 0)
        description->setMaxHeight(Place::productDescriptionMaxHeight());
}

double WideTileColumn::place(MenuTile& tile, const MenuTileItem& item)
{
    const qreal width = MenuTileGeometry::fullTileWidth(common::Device::stageWidth());
    tile.setWidth(width);
    MenuPicture* picture = tile.picture();
    // Without an address the picture is fitted whole instead of being cropped.
    picture->setScaleMode(item.preview.source.isEmpty() ? MenuPicture::ScaleMode::Fit
                                                        : MenuPicture::ScaleMode::Cover);
    picture->setPos(0, 0);
    picture->setSize(
        width, MenuTileGeometry::widePictureHeight(width, QSize(item.preview.width, item.preview.height),
                                                   common::Device::stageHeight()));
    qreal y = picture->height() + INSET;
    tile.nameLabel()->setPos(INSET, y);
    y += MenuTile::measure(tile.nameLabel(), width - 2 * INSET) + INSET;
    platform::Label* description = tile.descriptionLabel();
    description->setPos(INSET, y);
    // With a picture 200 high, a name of 20 and a description of 40, they start at 208 and 236 and
    // the result is 276. A hidden description adds nothing, which gives 236.
    if (description->isVisible())
        y += MenuTile::measure(description, width - 2 * INSET);
    return y;
}

} // namespace app
