/*
 * Shows a review photo in a fixed square with a close button. setPhoto() just stores the texture
 * and asks for a redraw; draw() scales it to the square and places the button. The button removes
 * nothing itself but tells the listener with CHANGE.
 */
#include "controls/fragments/OrderReviewImageFragment.h"

#include "common/utils/ImageScaler.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

OrderReviewImageFragment::OrderReviewImageFragment()
{
    setSize(SIDE, SIDE);
}

void OrderReviewImageFragment::setPhoto(const QImage& photo)
{
    // A null photo empties the view, and hasPhoto() then returns false.
    mTexture = photo.isNull() ? platform::Texture() : platform::Texture::fromImage(photo);
    invalidate(Invalidation::Data);
}

void OrderReviewImageFragment::initialize()
{
    setClipsChildren(true);
    mPicture = new platform::Image(platform::Texture());
    addChild(mPicture);
    mClose = new platform::Button;
    mClose->setStyleName(AppTheme::STYLE_BUTTON_QUIET);
    mClose->setDefaultIcon(new platform::Image(Assets::popupOrderReviewButtonIconClose));
    mClose->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { dispatchEventWith(platform::Event::CHANGE); });
    addChild(mClose);
}

void OrderReviewImageFragment::draw()
{
    LayoutGroup::draw();
    mPicture->setTexture(mTexture.isNull()
                             ? platform::Texture()
                             : common::ImageScaler::getTextureFromTexture(mTexture, SIDE, SIDE));
    mPicture->setSize(SIDE, SIDE);
    // Validated first so that the button's width is known for the next line: a button 32 wide
    // lands at x = 96.
    mClose->validate();
    mClose->setPos(SIDE - mClose->width(), 0);
}

void OrderReviewImageFragment::dispose()
{
    mTexture = platform::Texture();
    // The picture doesn't exist if the view is disposed before it was initialized.
    if (mPicture)
        mPicture->setTexture(platform::Texture());
    LayoutGroup::dispose();
}

} // namespace app
