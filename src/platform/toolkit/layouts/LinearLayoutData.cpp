/*
 * Stores both percentages as given, with no range check or normalising.
 */
#include "platform/toolkit/layouts/LinearLayoutData.h"

namespace platform {

LinearLayoutData::LinearLayoutData(qreal percentWidth, qreal percentHeight)
    : mPercentWidth(percentWidth), mPercentHeight(percentHeight)
{
}

} // namespace platform
