/*
 * Draws a sub-section as a square tile whose side comes from the stage width, not from its
 * content. The constructor fixes the layer order and the name's style; each commit then sizes all
 * layers, sets the picture and places the name band. The two static helpers hold the name band's
 * rules and work on any label and band passed to them.
 */
#include "controls/renderers/MenuCategoryRenderer.h"

#include "common/utils/Device.h"
#include "controls/components/MenuPicture.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Constants.h"

#include <algorithm>

namespace app {

namespace {
constexpr qreal INSET = 8;
constexpr qreal BAND_ALPHA = 0.8;
} // namespace

MenuCategoryRenderer::MenuCategoryRenderer()
    : mShadow(Assets::shadow()), mCard(Assets::getQuad()), mPicture(new MenuPicture),
      mBand(Assets::getQuad(0xffffff, BAND_ALPHA)), mName(new platform::Label)
{
    // Where the card covers the middle of its shadow, only the shadow's edges are drawn.
    mShadow->setScale9Hollow(mCard->isOpaque());
    addChild(mShadow);
    addChild(mCard);
    mPicture->setScaleMode(MenuPicture::ScaleMode::Cover);
    addChild(mPicture);
    addChild(mBand);
    addChild(mName);
    styleNameBand(mName, mBand);
    new platform::TapRecognizer(this);
}

void MenuCategoryRenderer::setOwner(platform::ListBase* owner)
{
    LayoutGroupListItemRenderer::setOwner(owner);
    mPicture->followList(owner);
}

void MenuCategoryRenderer::commitData()
{
    const auto item = data().value<MenuTileItem>();
    const qreal side = MenuTileGeometry::sectionSide(common::Device::stageWidth());
    setSize(side, side);
    // The shadow sticks out by the same reach on all four sides, hence the negative position and
    // twice the reach in its size.
    const qreal reach = Assets::PX_SHADOW_Z1;
    mShadow->setPos(-reach, -reach);
    mShadow->setSize(side + 2 * reach, side + 2 * reach);
    mCard->setSize(side, side);
    mPicture->setPos(INSET, INSET);
    mPicture->setSize(side - 2 * INSET, side - 2 * INSET);
    mPicture->setPicture(item.preview, MenuPicture::Placeholder::WhileLoading);

    mName->setText(item.name);
    // The text has to be set first, as the band's height follows from it. For a side of 160 the
    // band is 144 wide and ends at y 152, flush with the picture's bottom edge.
    placeNameBand(mName, mBand, INSET, side - INSET, side - 2 * INSET);
}

void MenuCategoryRenderer::styleNameBand(platform::Label* name, platform::DisplayObject* band)
{
    name->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    // This tile asks for the section type only while it is constructed, so an existing tile keeps
    // its style if the type changes later.
    const QString type = Place::sectionType();
    name->setWordWrap(type == Constants::SECTION_TYPE_IMAGE_TEXT2);
    band->setVisible(type != Constants::SECTION_TYPE_IMAGE);
    name->setVisible(type != Constants::SECTION_TYPE_IMAGE);
}

void MenuCategoryRenderer::placeNameBand(platform::Label* name, platform::DisplayObject* band, qreal x,
                                         qreal bottom, qreal width)
{
    name->setWidth(width - 2 * INSET);
    // Drops the height an earlier call may have fixed below; otherwise a reused tile would measure
    // its new name with the old limit.
    name->resetHeight();
    name->validate();
    qreal height = name->height() + 2 * INSET;
    // The cap applies to the band with its padding, so the label gets 68 - 16 = 52. A wrapped name
    // 60 high would need 76 and is cut to that; a name 30 high keeps its band of 46. Names on one
    // line are not capped.
    if (name->wordWrap() && height > WRAPPED_BAND_MAX_HEIGHT) {
        height = WRAPPED_BAND_MAX_HEIGHT;
        name->setHeight(height - 2 * INSET);
    }
    band->setPos(x, bottom - height);
    band->setSize(width, height);
    name->setPos(x + INSET, band->y() + INSET);
}

} // namespace app
