#pragma once

#include "controls/fragments/HomeSection.h"

#include <memory>

namespace platform {
class Button;
class Event;
class Label;
} // namespace platform

namespace app {

class ShadowedCard;

// The add-points block of the loyalty tab: a title over a card with two buttons. The QR button
// sends {operation "QR_SCAN"}; the promo-code button asks for the code in an InputPopup and,
// on its "APPLY", sends {operation "PROMO", item: the code as typed}. Both are operation
// events without a screen id, sent on the block.
class MainLoyaltyAddFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr qreal CARD_PADDING = 8;

    explicit MainLoyaltyAddFragment(qreal width);
    ~MainLoyaltyAddFragment() override;

    void commitData() override;

    platform::Button* qrButton() const { return mQr; }
    platform::Button* promoButton() const { return mPromo; }

protected:
    void build() override;
    void draw() override;

private:
    void askForPromoCode();

    platform::Label* mTitle = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::Button* mQr = nullptr;
    platform::Button* mPromo = nullptr;
};

} // namespace app
