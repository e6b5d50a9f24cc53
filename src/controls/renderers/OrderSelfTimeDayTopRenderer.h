#pragma once

#include "controls/renderers/OrderSelfTimeDayRenderer.h"

namespace app {

// The first row of an hour on a slot day page ("rendererTop"): taller, with more room above
// the buttons, so that the hour stands apart from the one before.
class OrderSelfTimeDayTopRenderer : public OrderSelfTimeDayRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 88;
    static constexpr qreal SPACE_ABOVE = 20;

    OrderSelfTimeDayTopRenderer();
};

} // namespace app
