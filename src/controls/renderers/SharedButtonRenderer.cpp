/*
 * Turns a list item into a square icon button, taking the icon from the item's map.
 */
#include "controls/renderers/SharedButtonRenderer.h"

#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"

namespace app {

// One slot, made at the first call, serves all these buttons.
platform::StyleProviderSlot& SharedButtonRenderer::globalStyleProvider()
{
    static platform::StyleProviderSlot slot;
    return slot;
}

void SharedButtonRenderer::initialize()
{
    setSize(SIZE, SIZE);
    _trigger = new platform::TapRecognizer(this);
    setIsBuilt(true);
}

void SharedButtonRenderer::commitData()
{
    if (!isBuilt() || !data().isValid())
        return;
    auto* image =
        new platform::Image(data().toMap().value(QStringLiteral("icon")).value<platform::Texture>());
    setDefaultSkin(image);
    // The width serves for both sides, keeping the icon square.
    image->setSize(width(), width());
}

} // namespace app
