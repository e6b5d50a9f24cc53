/*
 * Builds a card for one product and lays it out by hand. The constructor fills the picture, name
 * and price once from its own copy of the product; placeParts then stacks them from the top down
 * and derives the card's height from the result. It runs at construction and again after each base
 * draw, since the label heights it depends on can change.
 */
#include "controls/renderers/CartRecommendedRenderer.h"

#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

#include <cmath>

namespace app {

using common::LocaleManager;

namespace {
constexpr qreal EDGE = 8;
constexpr qreal PICTURE_RATIO = 0.75;
} // namespace

CartRecommendedRenderer::CartRecommendedRenderer(const ProductObject& product)
    : mProduct(product), mShadow(Assets::shadow()), mCard(Assets::getQuad()), mPicture(new MenuPicture),
      mName(new platform::Label), mPrice(new platform::Label), mAdd(new platform::Button)
{
    // Children are drawn in the order they are added, so shadow and card must come before the
    // picture, texts and button.
    addChild(mShadow);
    addChild(mCard);
    addChild(mPicture);
    mName->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mName->setWordWrap(true);
    mName->setText(LocaleManager::getTranslate(product.name));
    addChild(mName);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    // A plain number with every digit, as the menu gives it.
    mPrice->setText(common::Loose::toText(std::isnan(product.price) ? 0 : product.price) + u' ' +
                    LocaleManager::getTranslate(Place::currencyName()));
    addChild(mPrice);
    mAdd->setStyleName(AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY);
    mAdd->setDefaultIcon(new platform::Image(Assets::plusTexture));
    mAdd->setSize(BUTTON, BUTTON);
    // Sends the card's stored copy, so a listener gets the whole product and needs no lookup.
    mAdd->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(platform::Event::TRIGGERED, false, QVariant::fromValue(mProduct));
    });
    addChild(mAdd);

    const common::ImageModel preview = Place::getImageData(product.preview);
    mPicture->setPicture(preview, MenuPicture::Placeholder::WhileLoadingOrAbsent);
    placeParts();
}

// The base draws first, so the positions and the size set by placeParts are the ones that remain.
void CartRecommendedRenderer::draw()
{
    LayoutGroup::draw();
    placeParts();
}

// On a stage 400 wide the card is 140 and its inner width 124. An 800 x 600 preview gives a
// picture 93 high, and so does the 0.75 fallback for a preview without a size. With name and price
// each 20 high, the texts end at 149, the card is 199 high and the button sits at (98, 157).
void CartRecommendedRenderer::placeParts()
{
    const qreal width = std::round(WIDTH_SHARE * common::Device::stageWidth());
    const qreal inner = width - 2 * EDGE;
    const common::ImageModel preview = Place::getImageData(mProduct.preview);
    const qreal pictureHeight = preview.width > 0 && preview.height > 0
                                    ? preview.height * inner / preview.width
                                    : PICTURE_RATIO * inner;
    mPicture->setPos(EDGE, EDGE);
    mPicture->setSize(inner, pictureHeight);
    mName->setPos(EDGE, EDGE + pictureHeight + EDGE);
    mName->setWidth(inner);
    // The old height is dropped and the label validated before its height is read; otherwise the
    // price would be placed by a stale measure.
    mName->resetHeight();
    mName->validate();
    mPrice->validate();
    mPrice->setPos(EDGE, mName->y() + mName->height());
    const qreal upperBlock = mPrice->y() + mPrice->height();
    const qreal height = upperBlock + EDGE + BUTTON + EDGE;
    setSize(width, height);
    mAdd->setPos(width - EDGE - BUTTON, height - EDGE - BUTTON);
    const qreal reach = Assets::PX_SHADOW_Z1;
    // The shadow reaches past the card by the same margin on each side, hence the negative
    // position and the doubled reach in its size.
    mShadow->setPos(-reach, -reach);
    mShadow->setSize(width + 2 * reach, height + 2 * reach);
    mCard->setSize(width, height);
}

} // namespace app
