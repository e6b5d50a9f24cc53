/*
 * Stacks a picture, a wrapped message and a button, centred as one column. setTexts() changes the
 * wording and asks for a layout, and draw() measures the parts before placing them.
 */
#include "controls/fragments/CartEmptyFragment.h"

#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

namespace {
constexpr qreal GAP = 16;
constexpr qreal SIDE = 32;
} // namespace

CartEmptyFragment::CartEmptyFragment()
    : mPicture(new platform::Image(Assets::emptyCart)), mMessage(new platform::Label),
      mButton(new platform::Button)
{
    addChild(mPicture);
    mMessage->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY_CENTER);
    mMessage->setWordWrap(true);
    addChild(mMessage);
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    // Sent on as the fragment's own event, so listeners need not know the button.
    mButton->addEventListener(platform::Event::TRIGGERED, this,
                              [this](platform::Event&) { dispatchEventWith(platform::Event::TRIGGERED); });
    addChild(mButton);
}

void CartEmptyFragment::setTexts(const QString& message, const QString& button)
{
    mMessage->setText(message);
    mButton->setLabel(button);
    invalidate(Invalidation::Layout);
}

void CartEmptyFragment::draw()
{
    LayoutGroup::draw();
    mMessage->setWidth(width() - 2 * SIDE);
    // Drops the earlier height, so the message is measured afresh for its new width and text.
    mMessage->resetHeight();
    mMessage->validate();
    mButton->validate();
    // With heights of 120, 40 and 48 the column is 240; in a height of 500 it starts at 130, the
    // message at 266 and the button at 322.
    const qreal column = mPicture->height() + GAP + mMessage->height() + GAP + mButton->height();
    const qreal top = (height() - column) / 2;
    mPicture->setPos((width() - mPicture->width()) / 2, top);
    mMessage->setPos(SIDE, top + mPicture->height() + GAP);
    mButton->setPos((width() - mButton->width()) / 2, mMessage->y() + mMessage->height() + GAP);
}

} // namespace app
