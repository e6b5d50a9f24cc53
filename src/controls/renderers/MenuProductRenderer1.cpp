#include "controls/renderers/MenuProductRenderer1.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

#include <algorithm>

namespace app {

namespace {
constexpr qreal INSET = 8;
} // namespace

MenuProductRenderer1::MenuProductRenderer1() : MenuProductTile(false)
{
    if (Place::productNameHeight() > 0)
        nameLabel()->setWordWrap(true);
}

void MenuProductRenderer1::fillTile()
{
    const qreal width = MenuTileGeometry::columnTileWidth(common::Device::stageWidth());
    const qreal inner = width - 2 * INSET;
    setWidth(width);
    picture()->setPos(INSET, INSET);
    picture()->setSize(
        inner, MenuTileGeometry::columnPictureHeight(width, QSize(mItem.preview.width, mItem.preview.height),
                                                     common::Device::stageHeight()));
    qreal y = picture()->y() + picture()->height() + INSET;

    nameLabel()->setPos(INSET, y);
    measure(nameLabel(), inner);
    if (Place::productNameHeight() > 0)
        nameLabel()->setHeight(Place::productNameHeight());
    y += nameLabel()->height() + INSET;

    priceLabel()->setMaxWidth(width * 0.5);
    priceLabel()->validate();
    priceLabel()->setPos(INSET, y);
    oldPriceLabel()->setMaxWidth(width * 0.4);
    oldPriceLabel()->validate();
    oldPriceLabel()->setPos(INSET + priceLabel()->width() + INSET, y);
    y += std::max(priceLabel()->height(), oldPriceLabel()->height()) + INSET;

    // Minus, amount and plus at the right, centred on plus; hidden parts take no room.
    qreal right = width - INSET;
    const qreal middle = y + plusButton()->height() / 2;
    plusButton()->setPos(right - plusButton()->width(), y);
    right = plusButton()->x() - INSET;
    if (amountLabel()->isVisible()) {
        amountLabel()->setPos(right - amountLabel()->width(), middle - amountLabel()->height() / 2);
        minusButton()->setPos(amountLabel()->x() - INSET - minusButton()->width(),
                              middle - minusButton()->height() / 2);
    }
    setHeight(y + plusButton()->height() + INSET);
    fitStrike();
}

} // namespace app
