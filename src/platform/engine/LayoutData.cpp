/*
 * Stores a layout value and announces it only when it differs, NaN equalling NaN.
 */
#include "platform/engine/LayoutData.h"

#include <cmath>

namespace platform {

void LayoutData::assign(qreal& field, qreal value)
{
    if (field == value || (std::isnan(field) && std::isnan(value)))
        return;
    field = value;
    emit changed();
}

} // namespace platform
