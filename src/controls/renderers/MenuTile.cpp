/*
 * Builds the parts that the tiles have in common and runs each commit in a fixed order: read the
 * record, fill the texts and the picture, let the subclass lay them out, fit the card. Layouts
 * take sizes from mItem, so it is set before fillTile(). Subclasses with parts of their own fill
 * them before calling this commit.
 */
#include "controls/renderers/MenuTile.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListBase.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

// The shadow and the card are added first, so they lie behind the parts. Without a description the
// pointer stays null, and code that uses it has to check.
MenuTile::MenuTile(bool withDescription)
    : mShadow(Assets::shadow()), mCard(Assets::getQuad()), mPicture(new MenuPicture),
      mName(new platform::Label)
{
    // Where the card covers the middle of its shadow, only the shadow's edges are drawn.
    mShadow->setScale9Hollow(mCard->isOpaque());
    addChild(mShadow);
    addChild(mCard);
    addChild(mPicture);
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    addChild(mName);
    if (withDescription) {
        mDescription = new platform::Label;
        mDescription->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
        mDescription->setWordWrap(true);
        addChild(mDescription);
    }
    auto* tap = new platform::TapRecognizer(this);
    // opensAt() is pure virtual in this class, so it is wrapped for later use and not called from
    // the constructor.
    tap->setZone([this](const QPointF& local) { return opensAt(local); });
}

void MenuTile::setOwner(platform::ListBase* owner)
{
    LayoutGroupListItemRenderer::setOwner(owner);
    mPicture->followList(owner);
}

MenuTileItem MenuTile::readItem() const
{
    return data().value<MenuTileItem>();
}

void MenuTile::commitData()
{
    mItem = readItem();
    mName->setText(mItem.name);
    if (mDescription) {
        mDescription->setVisible(Place::isEnabledProductDescription());
        mDescription->setText(mItem.description);
    }
    mPicture->setPicture(mItem.preview, MenuPicture::Placeholder::WhileLoading);
    // Sets the tile's size, which fitCard() then reads; the other way round the card would keep
    // the previous record's size.
    fillTile();
    fitCard();
}

void MenuTile::report(const QString& operation)
{
    // A tile outside a list has nobody to report to, so the report is dropped.
    if (!owner())
        return;
    owner()->dispatchEventWith(
        common::CustomEvent::EVENT, false,
        QVariantMap{{QStringLiteral("operation"), operation}, {QStringLiteral("item"), data()}});
}

void MenuTile::fitCard()
{
    const qreal reach = Assets::PX_SHADOW_Z1;
    // The shadow sticks out by the reach on all four sides: with a reach of 4, a tile 100 wide
    // gets a shadow 108 wide, starting at -4.
    mShadow->setPos(-reach, -reach);
    mShadow->setSize(width() + 2 * reach, height() + 2 * reach);
    mCard->setSize(width(), height());
}

qreal MenuTile::placeColumnTop()
{
    const qreal width = MenuTileGeometry::columnTileWidth(common::Device::stageWidth());
    const qreal inner = width - 2 * COLUMN_INSET;
    setWidth(width);
    mPicture->setPos(COLUMN_INSET, COLUMN_INSET);
    mPicture->setSize(
        inner, MenuTileGeometry::columnPictureHeight(width, QSize(mItem.preview.width, mItem.preview.height),
                                                     common::Device::stageHeight()));
    const qreal y = mPicture->y() + mPicture->height() + COLUMN_INSET;
    mName->setPos(COLUMN_INSET, y);
    measure(mName, inner);
    // A set height replaces the measured one, so names of different lengths leave the next part at
    // the same y. With a picture 110 high the name starts at 126, and a name height of 20 gives
    // 154.
    if (Place::productNameHeight() > 0)
        mName->setHeight(Place::productNameHeight());
    return y + mName->height() + COLUMN_INSET;
}

qreal MenuTile::measure(platform::Label* label, qreal width)
{
    label->setWidth(width);
    // The label may still carry a height set by placeColumnTop(), which would hide the one its
    // text needs.
    label->resetHeight();
    label->validate();
    return label->height();
}

} // namespace app
