#pragma once

#include "controls/popups/DialogPopup.h"

namespace platform {
class Button;
class Label;
class LayoutGroup;
} // namespace platform

namespace app {

// The notice that points were credited, modal: the notification's title, its text (else its
// message), the points icon with the value (none when missing or 0) and one button that closes
// it. Once faded out it reports {operation "DESTROY", screen "bonusPopup", item: the
// notification}.
class BonusPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;

    explicit BonusPopup(const QJsonObject& notification);

    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* textLabel() const { return mText; }
    platform::Label* valueLabel() const { return mValue; }
    platform::Button* button() const { return mButton; }

protected:
    void initialize() override;
    QVariantMap reportFields() const override;

private:
    QJsonObject mNotification;
    platform::Label* mTitle = nullptr;
    platform::Label* mText = nullptr;
    platform::LayoutGroup* mRow = nullptr;
    platform::Label* mValue = nullptr;
    platform::Button* mButton = nullptr;
};

} // namespace app
