#pragma once

#include "platform/toolkit/Alignment.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Button;
}

namespace app {

// The white bar along the foot of a screen with one button of the given style, its shadow
// falling on what runs under it; anchored at full width to the bottom of an anchor layout.
class ButtonBar : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 52;
    static constexpr qreal EDGE = 8;

    ButtonBar(const QString& buttonStyle, platform::HorizontalAlign align);

    platform::Button* button() const { return mButton; }

private:
    platform::Button* mButton;
};

} // namespace app
