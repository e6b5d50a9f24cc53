/*
 * Sets up the layout, background and tap recognizer for derived rows, which call this initialize
 * before adding their own children.
 */
#include "controls/renderers/GrayQuietRenderer.h"

#include "controls/renderers/PressedBackground.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/Assets.h"

namespace app {

void GrayQuietRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    auto* background = new platform::Image(Assets::buttonGrayQuietDownTexture);
    setBackgroundSkin(background);
    // Gets the same image that was just set as the skin, so it acts on the background the row
    // really shows.
    new PressedBackground(this, background);
    new platform::TapRecognizer(this);
}

} // namespace app
