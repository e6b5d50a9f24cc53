#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Label;
class LayoutGroup;
} // namespace platform

namespace app {

class CachedPicture;

// One product line of a past order, 64 high: its picture from the image cache in a square at
// the left, the name as the server sent it above its price, and the amount in a round badge
// in the theme's primary colour at the right. The data is the line's record ({id, name,
// price, amount, image {preview}}). Disposed, it also drops its picture from the image cache:
// a past order's pictures are not kept for the next order opened.
class OrderDetailsProductRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 64;
    static constexpr qreal BADGE = 32;

    OrderDetailsProductRenderer();

    CachedPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* priceLabel() const { return mPrice; }
    platform::Label* amountLabel() const { return mAmount; }

    void dispose() override;

protected:
    void commitData() override;
    void draw() override;

private:
    CachedPicture* mPicture;
    platform::Label* mName;
    platform::Label* mPrice;
    platform::LayoutGroup* mBadge;
    platform::Label* mAmount;
};

} // namespace app
