#pragma once

#include "platform/toolkit/StyleProvider.h"

namespace app {

// The class-level style-provider slots of renderer classes of the drawers, the about page and
// the order forms that the theme styles whatever their style names: each of these classes
// returns its slot from its globalStyleProvider(), so that the theme's default function
// reaches exactly that class.
class RendererStyleSlots
{
public:
    RendererStyleSlots() = delete;

    static platform::StyleProviderSlot& defaultDrawerRenderer();
    static platform::StyleProviderSlot& deliveryRenderer();
    static platform::StyleProviderSlot& grayQuietButtonRenderer();
    static platform::StyleProviderSlot& mainAboutGalleryRenderer();
    static platform::StyleProviderSlot& navigationDrawerRenderer();
};

} // namespace app
