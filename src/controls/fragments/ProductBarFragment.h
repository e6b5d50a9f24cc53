#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace app {

// What the bottom bars of the product card pages share: 56 high across the page, in the
// theme's footer colour, casting a shadow upwards onto the card. A bar sends its taps as
// events of type "customEvent" on itself; the page passes them on.
class ProductBarFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 56;
    // The controls' distance from the bar's ends.
    static constexpr qreal EDGE = 8;

protected:
    // A shadow straight up, as soft as it is long, under a background of the bar's own box.
    ProductBarFragment();
    // A shadow at that angle (radians, 0 right, pi/2 down) and blur, under a background that
    // reaches that far past each edge of the bar.
    ProductBarFragment(qreal shadowAngle, qreal shadowBlur, qreal backgroundReach);

    void draw() override;
    // Places the controls in the bar's box.
    virtual void placeControls() = 0;
    void send(const QVariantMap& event);
    // The vertical position that centres an object of that height in the bar.
    static qreal middleFor(qreal height) { return (HEIGHT - height) / 2; }

private:
    qreal mBackgroundReach;
};

} // namespace app
