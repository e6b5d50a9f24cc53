/*
 * Builds a fixed-height bar around a single button that it creates itself; the caller picks the
 * button's style and its horizontal place, then reaches it through button() to set it up further.
 */
#include "controls/components/ButtonBar.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "platform/toolkit/Button.h"
#include "theme/Assets.h"

namespace app {

ButtonBar::ButtonBar(const QString& buttonStyle, platform::HorizontalAlign align)
    : mButton(new platform::Button)
{
    setLayout(common::HorizontalLayoutBuilder()
                  .setPaddingLeft(EDGE)
                  .setPaddingRight(EDGE)
                  .setHorizontalAlign(align)
                  .setVerticalAlign(platform::VerticalAlign::Middle)
                  .build());
    setBackgroundSkin(Assets::getQuad());
    setDropShadow(platform::DropShadow{});
    setHeight(HEIGHT);
    // The top is left unanchored (NAN), so the bar keeps its own height instead of stretching up
    // the screen.
    setLayoutData(common::AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    mButton->setStyleName(buttonStyle);
    addChild(mButton);
}

} // namespace app
