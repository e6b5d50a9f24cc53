#pragma once

#include "common/controls/popups/BasePopup.h"

#include <QJsonObject>

namespace platform {
class Button;
class Label;
class List;
} // namespace platform

namespace app {

// The choice of a reached loyalty step's present: the step's presents, one of which may be
// selected (a tap on the selected row deselects it), and a confirm button. Confirm sends
// {operation "addLoyaltyStepsPresent", screen "cartScreen", item: the chosen present as a
// CartObject, or nothing} and closes; an unchanged choice keeps the chosen present. Any
// close reports "DESTROY" with the pop-up's id. A tap on the overlay closes it.
class LoyaltyStepsCartPresentsPopup : public common::BasePopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr qreal MAX_LIST_SHARE = 0.6;
    static constexpr qreal MIN_BUTTON_WIDTH = 150;

    explicit LoyaltyStepsCartPresentsPopup(const QJsonObject& step);

    platform::Label* titleLabel() const { return mTitle; }
    platform::List* list() const { return mList; }
    platform::Button* confirmButton() const { return mConfirm; }
    const QString& selectedId() const { return mSelectedId; }

protected:
    void initialize() override;
    void overlayTriggered() override { hide(); }

private:
    void showRows();
    void row_triggeredHandler(const QString& productId);
    void confirm();

    QJsonObject mStep;
    QString mSelectedId;
    platform::Label* mTitle = nullptr;
    platform::List* mList = nullptr;
    platform::Button* mConfirm = nullptr;
};

} // namespace app
