#pragma once

#include "controls/fragments/HomeSection.h"

#include <memory>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

class BalanceRow;
class ShadowedCard;

// The balance card of the loyalty tab: on the loyalty picture, one centred line of the title,
// the points icon and the guest's balance ("150", "12.50"). It refreshes when given a value and
// when made visible, and only while visible.
class MainLoyaltyCountFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr qreal CARD_HEIGHT = 96;

    explicit MainLoyaltyCountFragment(qreal width);
    ~MainLoyaltyCountFragment() override;

    void setValue(double points);
    double value() const { return mValue; }
    void commitData() override;

    platform::Label* balance() const;

protected:
    void build() override;
    void draw() override;

private:
    double mValue = 0;
    std::unique_ptr<ShadowedCard> mCard;
    platform::Image* mPicture = nullptr;
    BalanceRow* mRow = nullptr;
};

} // namespace app
