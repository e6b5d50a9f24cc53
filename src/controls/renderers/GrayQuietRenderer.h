#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace app {

// What the gray quiet rows share: an anchor layout, the gray pressed background that shows
// while the row is pressed (PressedBackground), and a tap that sends TRIGGERED.
class GrayQuietRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT

protected:
    void initialize() override;
};

} // namespace app
