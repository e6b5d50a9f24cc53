/*
 * Shows one property as an icon with a title and reports its own width, by which a row of such
 * items can be laid out.
 */
#include "controls/renderers/ProductPropertyRenderer.h"

#include "controls/components/MenuPicture.h"
#include "models/ProductCardSection.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

namespace {
// The icon's 24 and a gap of 8.
constexpr qreal TITLE_LEFT = 32;
} // namespace

ProductPropertyRenderer::ProductPropertyRenderer() : mIcon(new MenuPicture), mTitle(new platform::Label)
{
    mIcon->setSize(HEIGHT, HEIGHT);
    addChild(mIcon);
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    addChild(mTitle);
}

void ProductPropertyRenderer::commitData()
{
    const auto property = data().value<ProductCardSection::Property>();
    common::ImageModel picture;
    picture.source = property.source;
    mIcon->setPicture(picture);
    mTitle->setText(property.title);
}

void ProductPropertyRenderer::updateChildrenLayout()
{
    // The title's size is needed for both its position and the measured width: a title 50 wide
    // makes the item 82 wide.
    mTitle->validate();
    mTitle->setPos(TITLE_LEFT, (HEIGHT - mTitle->height()) / 2);
    saveMeasurements(TITLE_LEFT + mTitle->width(), HEIGHT);
}

} // namespace app
