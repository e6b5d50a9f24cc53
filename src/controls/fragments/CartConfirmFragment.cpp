/*
 * Lays out the cart's bottom panel and turns its two buttons into operations. The constructor
 * creates all parts at once, with the present button and badge hidden. The setters for title,
 * text, button label and enabled state each run checkLoyaltyStepPresentsChoice(), so the present
 * button follows the loyalty state whenever the cart refreshes the panel. draw() places the parts
 * from the right edge inwards, and send() wraps a button's operation in the event's data.
 */
#include "controls/fragments/CartConfirmFragment.h"

#include "data/LoyaltySteps.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"

namespace app {

namespace {
constexpr qreal SIDE = 16;
constexpr qreal GAP = 8;
} // namespace

CartConfirmFragment::CartConfirmFragment()
    : mShadow(Assets::shadow()), mBackground(Assets::getQuad()), mTitle(new platform::Label),
      mText(new platform::Label), mOrder(new platform::Button), mPresent(new platform::Button),
      mBadge(new platform::LayoutGroup)
{
    setHeight(HEIGHT);
    // Children added later are drawn on top, so the shadow comes first, then the background, then
    // the contents.
    addChild(mShadow);
    addChild(mBackground);
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    addChild(mTitle);
    mText->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    addChild(mText);
    mOrder->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mOrder->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { send(Operations::APPLY); });
    addChild(mOrder);

    mPresent->setStyleName(AppTheme::STYLE_BUTTON_QUIET);
    mPresent->setDefaultIcon(new platform::Image(Assets::loyaltyStepsPresentButtonTexture));
    mPresent->setSize(PRESENT_BUTTON, PRESENT_BUTTON);
    mPresent->setVisible(false);
    mPresent->addEventListener(platform::Event::TRIGGERED, this,
                               [this](platform::Event&) { send(Operations::PRESENT); });
    addChild(mPresent);

    auto* circle = new platform::Image(Assets::circleTexture);
    circle->setSize(BADGE, BADGE);
    circle->setColor(BADGE_COLOR);
    mBadge->addChild(circle);
    auto* one = new platform::Label;
    one->setStyleName(AppTheme::STYLE_LABEL_REGULAR_WHITE_MIDDLE_CENTER);
    one->setText(QStringLiteral("1"));
    one->setSize(BADGE, BADGE);
    mBadge->addChild(one);
    mBadge->setSize(BADGE, BADGE);
    // The badge overlaps the present button's corner; being untouchable, it lets taps there reach
    // the button.
    mBadge->setTouchable(false);
    mBadge->setVisible(false);
    addChild(mBadge);
}

void CartConfirmFragment::setTitle(const QString& title)
{
    mTitle->setText(title);
    checkLoyaltyStepPresentsChoice();
    invalidate(Invalidation::Layout);
}

void CartConfirmFragment::setText(const QString& text)
{
    mText->setText(text);
    checkLoyaltyStepPresentsChoice();
    invalidate(Invalidation::Layout);
}

void CartConfirmFragment::setButton(const QString& label)
{
    mOrder->setLabel(label);
    checkLoyaltyStepPresentsChoice();
    invalidate(Invalidation::Layout);
}

void CartConfirmFragment::setButtonIsEnabled(bool enabled)
{
    mOrder->setEnabled(enabled);
    checkLoyaltyStepPresentsChoice();
}

void CartConfirmFragment::setStepPresentCounterVisible(bool visible)
{
    // A request to show the badge is refused while the present button is hidden, since the badge
    // would have nothing to sit on.
    mBadge->setVisible(visible && mPresent->isVisible());
}

void CartConfirmFragment::checkLoyaltyStepPresentsChoice()
{
    // With loyalty steps disabled the button and badge keep the visibility they have, which is
    // hidden from the constructor on.
    if (!Place::isEnabledLoyaltySteps())
        return;
    const bool reached = LoyaltySteps::currentLoyaltyStep().has_value();
    mPresent->setVisible(reached);
    // The badge needs both a reached step and no chosen present, so it goes at the first check
    // after a choice.
    mBadge->setVisible(reached && !LoyaltySteps::selectedPresent().has_value());
}

void CartConfirmFragment::draw()
{
    LayoutGroup::draw();
    const qreal reach = Assets::PX_SHADOW_Z1;
    // The shadow sticks out by its reach on all four sides, hence the negative position and the
    // doubled reach in the size.
    mShadow->setPos(-reach, -reach);
    mShadow->setSize(width() + 2 * reach, height() + 2 * reach);
    mBackground->setSize(width(), height());

    // This is the right limit for the next part to place. At a width of 360 it is 344, the present
    // button stands at 296, and the order button ends at 288 if the present button is visible or
    // at 344 if not.
    qreal right = width() - SIDE;
    mPresent->setPos(right - PRESENT_BUTTON, (height() - PRESENT_BUTTON) / 2);
    // Aligns the badge with the button's top right corner: 296 + 48 - 16 = 328.
    mBadge->setPos(mPresent->x() + PRESENT_BUTTON - BADGE, mPresent->y());
    if (mPresent->isVisible())
        right = mPresent->x() - GAP;
    // Validated first because the position is worked out from the button's measured size.
    mOrder->validate();
    mOrder->setPos(right - mOrder->width(), (height() - mOrder->height()) / 2);
    mTitle->validate();
    mText->validate();
    // Title and text are centred as one block. With heights of 20 and 24 in the 72 high panel, the
    // title starts at 14 and the text at 34.
    const qreal block = mTitle->height() + mText->height();
    mTitle->setPos(SIDE, (height() - block) / 2);
    mText->setPos(SIDE, mTitle->y() + mTitle->height());
}

void CartConfirmFragment::send(const QString& operation)
{
    dispatchEventWith(platform::Event::TRIGGERED, false,
                      QVariantMap{{QStringLiteral("operation"), operation}});
}

} // namespace app
