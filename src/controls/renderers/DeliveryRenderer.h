#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// A card of the receiving-type choice: the type's picture (none for an unknown type) a little
// above the middle, at most half the card high, and its name under it. The whole card is the
// tap target; the theme gives it its ripple.
class DeliveryRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal ICON_RISE = 16;
    static constexpr qreal NAME_GAP = 16;

    static platform::StyleProviderSlot& globalStyleProvider();

    platform::Image* icon() const { return mIcon; }
    platform::Label* nameLabel() const { return mName; }

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void initialize() override;
    void commitData() override;
    void draw() override;

private:
    void placeIcon();

    platform::Image* mIcon = nullptr;
    platform::Label* mName = nullptr;
};

} // namespace app
