/*
 * Places a picture and a wrapped message by hand in draw, both taken from the constructor and kept
 * as children for the fragment's life.
 */
#include "controls/fragments/MenuScreenEmptyFragment.h"

#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

namespace {
constexpr qreal ABOVE_MIDDLE = 40;
constexpr qreal GAP = 16;
constexpr qreal SIDE = 32;
} // namespace

MenuScreenEmptyFragment::MenuScreenEmptyFragment()
    : MenuScreenEmptyFragment(Assets::emptyMenuTexture, QStringLiteral("SCREEN_MENU_MESSAGE_EMPTY"))
{
}

MenuScreenEmptyFragment::MenuScreenEmptyFragment(const platform::Texture& picture, const QString& messageKey)
    : mPicture(new platform::Image(picture)), mMessage(new platform::Label)
{
    addChild(mPicture);
    mMessage->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY_CENTER);
    mMessage->setWordWrap(true);
    mMessage->setText(common::LocaleManager::getTranslate(messageKey));
    addChild(mMessage);
}

void MenuScreenEmptyFragment::draw()
{
    LayoutGroup::draw();
    // With a height of 640 and a picture 120 high, middle is 280, the picture spans 220 to 340 and
    // the message starts at 356.
    const qreal middle = height() / 2 - ABOVE_MIDDLE;
    mPicture->setPos((width() - mPicture->width()) / 2, middle - mPicture->height() / 2);
    mMessage->setWidth(width() - 2 * SIDE);
    // The label must have its new width before it is validated, so that the text wraps to it in
    // this pass.
    mMessage->validate();
    mMessage->setPos(SIDE, mPicture->y() + mPicture->height() + GAP);
}

} // namespace app
