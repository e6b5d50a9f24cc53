/*
 * Lays out a present as a full-width card with a running y: each part is placed at y, measured,
 * and moves y on by its height and a gap. The tile's height is known only at the end, when the row
 * of points and buttons has its place.
 */
#include "controls/renderers/MenuPresentRenderer4.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"

namespace app {

MenuPresentRenderer4::MenuPresentRenderer4() : MenuPresentTile(true)
{
    nameLabel()->setWordWrap(Place::productNameWordWrap());
    const qreal setting = Place::productDescriptionMaxHeight();
    descriptionLabel()->setMaxHeight(setting > 0 ? setting : DESCRIPTION_MAX_HEIGHT);
}

void MenuPresentRenderer4::fillTile()
{
    const qreal width = MenuTileGeometry::fullTileWidth(common::Device::stageWidth());
    const qreal inner = width - 2 * INSET;
    setWidth(width);
    // Chosen at every fill, as the next item in the same tile may differ: with a picture source it
    // covers its box, without one it is fitted inside.
    picture()->setScaleMode(mItem.preview.source.isEmpty() ? MenuPicture::ScaleMode::Fit
                                                           : MenuPicture::ScaleMode::Cover);
    picture()->setPos(INSET, INSET);
    picture()->setSize(
        inner, MenuTileGeometry::leftComplicatedPictureHeight(
                   width, QSize(mItem.preview.width, mItem.preview.height), common::Device::stageHeight()));
    qreal y = picture()->y() + picture()->height() + INSET;
    nameLabel()->setPos(INSET, y);
    y += measure(nameLabel(), inner) + INSET;
    // A hidden description adds neither its height nor its gap, so the bottom row moves up to the
    // name.
    if (descriptionLabel()->isVisible()) {
        descriptionLabel()->setPos(INSET, y);
        y += measure(descriptionLabel(), inner) + INSET;
    }
    const qreal middle = y + CartAmountButtons::SIZE / 2;
    placePoints(INSET, middle, width * 0.25);
    placeButtons(middle);
    setHeight(std::max(MIN_HEIGHT, y + CartAmountButtons::SIZE + INSET));
}

} // namespace app
