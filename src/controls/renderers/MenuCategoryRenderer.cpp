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
    addChild(mShadow);
    addChild(mCard);
    mPicture->setScaleMode(MenuPicture::ScaleMode::Cover);
    addChild(mPicture);
    addChild(mBand);
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    const QString type = Place::sectionType();
    mName->setWordWrap(type == Constants::SECTION_TYPE_IMAGE_TEXT2);
    mBand->setVisible(type != Constants::SECTION_TYPE_IMAGE);
    mName->setVisible(type != Constants::SECTION_TYPE_IMAGE);
    addChild(mName);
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
    const qreal reach = Assets::PX_SHADOW_Z1;
    mShadow->setPos(-reach, -reach);
    mShadow->setSize(side + 2 * reach, side + 2 * reach);
    mCard->setSize(side, side);
    mPicture->setPos(INSET, INSET);
    mPicture->setSize(side - 2 * INSET, side - 2 * INSET);
    mPicture->setPicture(item.preview);

    mName->setText(item.name);
    const qreal inner = side - 4 * INSET;
    mName->setWidth(inner);
    mName->resetHeight();
    mName->validate();
    qreal band = mName->height() + 2 * INSET;
    if (mName->wordWrap() && band > WRAPPED_BAND_MAX_HEIGHT) {
        band = WRAPPED_BAND_MAX_HEIGHT;
        mName->setHeight(band - 2 * INSET);
    }
    mBand->setPos(INSET, side - INSET - band);
    mBand->setSize(side - 2 * INSET, band);
    mName->setPos(2 * INSET, mBand->y() + INSET);
}

} // namespace app
