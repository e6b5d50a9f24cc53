#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Button;
class Image;
class Label;
} // namespace platform

namespace app {

// The cart's bottom panel: the total's title and amount, the order button and, while a
// loyalty step is reached, the step-present button with its "1" badge. The order button
// sends TRIGGERED with {operation "APPLY"}, the present button with {operation "PRESENT"}.
class CartConfirmFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 72;
    static constexpr qreal PRESENT_BUTTON = 48;
    static constexpr qreal BADGE = 16;
    static constexpr QRgb BADGE_COLOR = 0xD04A43;

    CartConfirmFragment();

    void setTitle(const QString& title);
    void setText(const QString& text);
    void setButton(const QString& label);
    // Enables the order button, then runs the present-button check.
    void setButtonIsEnabled(bool enabled);
    void setStepPresentCounterVisible(bool visible);
    // Shows the present button while a step is reached, its badge while no present is chosen.
    void checkLoyaltyStepPresentsChoice();

    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* textLabel() const { return mText; }
    platform::Button* orderButton() const { return mOrder; }
    platform::Button* presentButton() const { return mPresent; }
    platform::DisplayObject* badge() const { return mBadge; }

protected:
    void draw() override;

private:
    void send(const QString& operation);

    platform::Image* mShadow;
    platform::Image* mBackground;
    platform::Label* mTitle;
    platform::Label* mText;
    platform::Button* mOrder;
    platform::Button* mPresent;
    platform::LayoutGroup* mBadge;
};

} // namespace app
