#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Button;
class Label;
} // namespace platform

namespace app {

// The bar at the foot of an order screen: a title and a value (the hosts put the cart's total
// there) on one line, and the confirm button under them, which sends {operation "APPLY"}
// without a screen id on the bar whatever the form holds: the host checks. The three texts
// come translated from the host and may be set before the bar is built.
class OrderConfirmFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;

    void setTitle(const QString& title);
    void setText(const QString& text);
    void setButton(const QString& label);
    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* valueLabel() const { return mValue; }
    platform::Button* button() const { return mButton; }

protected:
    void initialize() override;

private:
    QString mTitleText;
    QString mValueText;
    QString mButtonLabel;
    platform::Label* mTitle = nullptr;
    platform::Label* mValue = nullptr;
    platform::Button* mButton = nullptr;
};

} // namespace app
