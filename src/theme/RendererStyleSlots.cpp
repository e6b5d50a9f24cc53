/*
 * Each function keeps one slot of its own as a local static, made on the first call. Later calls
 * return the same object, so a provider set through one reference is seen by every other holder of
 * it.
 */
#include "theme/RendererStyleSlots.h"

namespace app {

platform::StyleProviderSlot& RendererStyleSlots::defaultDrawerRenderer()
{
    static platform::StyleProviderSlot slot;
    return slot;
}

platform::StyleProviderSlot& RendererStyleSlots::deliveryRenderer()
{
    static platform::StyleProviderSlot slot;
    return slot;
}

platform::StyleProviderSlot& RendererStyleSlots::grayQuietButtonRenderer()
{
    static platform::StyleProviderSlot slot;
    return slot;
}

platform::StyleProviderSlot& RendererStyleSlots::mainAboutGalleryRenderer()
{
    static platform::StyleProviderSlot slot;
    return slot;
}

platform::StyleProviderSlot& RendererStyleSlots::navigationDrawerRenderer()
{
    static platform::StyleProviderSlot slot;
    return slot;
}

} // namespace app
