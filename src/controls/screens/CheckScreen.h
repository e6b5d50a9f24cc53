#pragma once

#include "controls/screens/BaseScreen.h"
#include "models/CheckDetails.h"
#include "platform/engine/AnimationHandle.h"

#include <optional>

namespace platform {
class Button;
class Event;
class ScrollContainer;
} // namespace platform

namespace app {

class CheckCardsFragment;
class CheckChangeFragment;
class CheckConfidenceFragment;
class CheckItemsFragment;
class CheckLoyaltyFragment;
class CheckPaymentsFragment;
class CheckPointFragment;
class CheckWarningsFragment;

// The last screen before the order ("checkScreen"): the server's check (`checkDetails` of
// User) as a receipt with its warnings, and the last choices, each stored in User by its
// panel: store, payment system, change, saved card, points. Confirm sends {screen
// "checkScreen", operation "APPLY"} once a required store is chosen and the points fit the
// offer; another store asks for a new check. Kept for the way back: the check shown.
class CheckScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr double RESTORE_SECONDS = 0.1;

    CheckScreen();

    void commitData() override;
    void api_eventHandler(const common::ApiEvent& event) override;
    platform::ScreenProperties screenProperties() const override;
    // Shows the change and card panels the payment system needs.
    void setCheckVisibility();

    CheckItemsFragment* receipt() const { return mItems; }
    CheckWarningsFragment* warnings() const { return mWarnings; }
    CheckPointFragment* pointPanel() const { return mPoint; }
    CheckPaymentsFragment* paymentsPanel() const { return mPayments; }
    CheckChangeFragment* changePanel() const { return mChange; }
    CheckCardsFragment* cardsPanel() const { return mCards; }
    CheckLoyaltyFragment* loyaltyPanel() const { return mLoyalty; }
    CheckConfidenceFragment* confidencePanel() const { return mConfidence; }
    platform::Button* confirmButton() const { return mConfirm; }
    platform::ScrollContainer* page() const { return mPage; }

protected:
    void initialize() override;
    void restoreProperties() override;

private:
    void applyLoyaltyOffer(const CheckDetails& check);
    QJsonArray storesFor(const CheckDetails& check) const;
    void confirm_triggeredHandler();
    void send(const QString& operation);

    std::optional<CheckDetails> mCheck;
    platform::AnimationHandle mRestore;
    platform::ScrollContainer* mPage = nullptr;
    CheckItemsFragment* mItems = nullptr;
    CheckWarningsFragment* mWarnings = nullptr;
    CheckPointFragment* mPoint = nullptr;
    CheckPaymentsFragment* mPayments = nullptr;
    CheckChangeFragment* mChange = nullptr;
    CheckCardsFragment* mCards = nullptr;
    CheckLoyaltyFragment* mLoyalty = nullptr;
    CheckConfidenceFragment* mConfidence = nullptr;
    platform::Button* mConfirm = nullptr;
};

} // namespace app
