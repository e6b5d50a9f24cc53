#pragma once

#include "controls/renderers/GrayQuietRenderer.h"

namespace platform {
class Label;
} // namespace platform

namespace app {

// A tappable link row (the link of a restaurant card's link block): item field "label". Its
// background shows while it is pressed; a tap sends TRIGGERED.
class GrayQuietLinkButtonRenderer : public GrayQuietRenderer
{
    Q_OBJECT
public:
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
