#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Label;
}

namespace app {

// The title of a block of the navigation drawer, 40 high on the drawer's colour.
class NavigationDrawerTitleRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;

    static platform::StyleProviderSlot& globalStyleProvider();

    platform::Label* title() const { return mTitle; }

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void initialize() override;
    void commitData() override;

private:
    platform::Label* mTitle = nullptr;
};

} // namespace app
