#include "controls/renderers/MenuProductComplicatedRenderer1.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

namespace app {

namespace {
constexpr qreal INSET = 8;
} // namespace

MenuProductComplicatedRenderer1::MenuProductComplicatedRenderer1() : MenuComplicatedTile(false)
{
    if (Place::productNameHeight() > 0)
        nameLabel()->setWordWrap(true);
}

void MenuProductComplicatedRenderer1::fillTile()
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
    callBackButton()->setWidth(inner);
    callBackButton()->setPos(INSET, y);
    setHeight(y + callBackButton()->height() + INSET);
}

bool MenuProductComplicatedRenderer1::opensAt(const QPointF& local) const
{
    return MenuTileGeometry::complicatedColumnOpensAbove(height() - local.y());
}

} // namespace app
