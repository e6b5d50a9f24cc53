#pragma once

#include "controls/renderers/GrayQuietRenderer.h"

namespace platform {
class ImageLoader;
class Label;
} // namespace platform

namespace app {

// A tappable row with an icon and a title (the address and phone rows of a restaurant card):
// item fields "label" (the title) and "icon" (a Texture or a picture address). Its background
// shows while it is pressed; a tap sends TRIGGERED. An empty item leaves what it showed.
class GrayQuietButtonRenderer : public GrayQuietRenderer
{
    Q_OBJECT
public:
    static platform::StyleProviderSlot& globalStyleProvider();

    platform::ImageLoader* icon() const { return mImage; }
    platform::Label* title() const { return mTitle; }

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void initialize() override;
    void commitData() override;

private:
    platform::ImageLoader* mImage = nullptr;
    platform::Label* mTitle = nullptr;
};

} // namespace app
