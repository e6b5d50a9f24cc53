#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

class OrderStatusLabel;

// A past order of the profile's history, on a card with the card shadow: "#" and the order
// id, the creation date and the receiving type as the server named it, the coloured status
// below them; the sum with the currency at the right, centred, and an arrow in the primary
// colour at the right edge. A tap (not a drag) triggers the row. The data is an OrderModel.
class ProfileOrderRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr qreal GAP = 8;

    platform::Label* titleLabel() const { return mTitle; }
    OrderStatusLabel* statusLabel() const { return mStatus; }
    platform::Label* priceLabel() const { return mPrice; }

protected:
    void initialize() override;
    void commitData() override;
    // The whole card takes the tap, between its texts too.
    bool hitsOwnArea() const override { return true; }

private:
    platform::Label* mTitle = nullptr;
    OrderStatusLabel* mStatus = nullptr;
    platform::Label* mPrice = nullptr;
};

} // namespace app
