/*
 * Its constants hide the base's, so the base gets 88 and 20.
 */
#include "controls/renderers/OrderSelfTimeDayTopRenderer.h"

namespace app {

OrderSelfTimeDayTopRenderer::OrderSelfTimeDayTopRenderer() : OrderSelfTimeDayRenderer(HEIGHT, SPACE_ABOVE) {}

} // namespace app
