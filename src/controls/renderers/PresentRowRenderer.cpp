/*
 * Lays out a present's row by hand around a part handed in by the subclass. The subclass calls
 * showProduct with a product id; that looks the product up, fills the picture and the name, and
 * then derives the row's height from the wrapped name.
 */
#include "controls/renderers/PresentRowRenderer.h"

#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "data/Place.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListBase.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

#include <algorithm>

namespace app {

namespace {
constexpr qreal SIDE = 16;
} // namespace

// The accessory becomes a child of the row here. Its width and height are read in showProduct, so
// it needs its size by then.
PresentRowRenderer::PresentRowRenderer(platform::DisplayObject* accessory)
    : mPicture(new MenuPicture), mName(new platform::Label), mAccessory(accessory)
{
    addChild(mPicture);
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mName->setWordWrap(true);
    addChild(mName);
    addChild(mAccessory);
    new platform::TapRecognizer(this);
}

void PresentRowRenderer::setOwner(platform::ListBase* owner)
{
    LayoutGroupListItemRenderer::setOwner(owner);
    mPicture->followList(owner);
}

void PresentRowRenderer::showProduct(const QString& productId)
{
    const ProductObject product = Place::getProductById(productId);
    const common::ImageModel preview = Place::getImageData(product.preview);
    mPicture->setPicture(preview, MenuPicture::Placeholder::WhileLoadingOrAbsent);
    // The picture fills its square, cropped; the default one in place of none shows whole.
    mPicture->setScaleMode(preview.source.isEmpty() ? MenuPicture::ScaleMode::Fit
                                                    : MenuPicture::ScaleMode::Cover);
    mName->setText(common::LocaleManager::getTranslate(product.name));

    // The list's width counts once it has one; before that, or without a list, the stage's width
    // stands in.
    const qreal width = owner() && owner()->width() > 0 ? owner()->width() : common::Device::stageWidth();
    const qreal left = SIDE + PICTURE + SIDE;
    // With a width of 360 and an accessory 48 wide, left is 104 and the name gets 360 - 104 - 16 -
    // 48 - 16 = 176. The floor of 0 keeps a wide accessory from making it negative.
    const qreal column = std::max<qreal>(0, width - left - SIDE - mAccessory->width() - SIDE);
    mName->setWidth(column);
    // The height left from an earlier name must not survive, since the row is measured from this
    // one.
    mName->resetHeight();
    mName->validate();
    // A name 70 high gives 70 + 32 = 102; one of 40 would give 72, so the row stays at 88.
    const qreal height = std::max(MIN_HEIGHT, mName->height() + 2 * SIDE);
    setSize(width, height);
    mPicture->setPos(SIDE, (height - PICTURE) / 2);
    mPicture->setSize(PICTURE, PICTURE);
    mName->setPos(left, (height - mName->height()) / 2);
    mAccessory->setPos(width - SIDE - mAccessory->width(), (height - mAccessory->height()) / 2);
}

} // namespace app
