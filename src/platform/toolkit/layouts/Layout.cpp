/*
 * Converts between an item's own size and the size its container sees, which differ by the item's
 * scale.
 */
#include "platform/toolkit/layouts/Layout.h"

#include "platform/engine/DisplayObject.h"

#include <cmath>

namespace platform {

qreal Layout::itemWidth(const DisplayObject* item)
{
    return item->width() * item->scaleX();
}

qreal Layout::itemHeight(const DisplayObject* item)
{
    return item->height() * item->scaleY();
}

void Layout::setItemWidth(DisplayObject* item, qreal width)
{
    // Nothing can be divided by a zero scale, so the item keeps its size.
    if (item->scaleX() == 0)
        return;
    item->setWidth(std::max<qreal>(0, width / item->scaleX()));
    item->validate();
}

void Layout::setItemHeight(DisplayObject* item, qreal height)
{
    if (item->scaleY() == 0)
        return;
    item->setHeight(std::max<qreal>(0, height / item->scaleY()));
    item->validate();
}

void Layout::set(qreal& field, qreal value)
{
    // NaN never equals itself, so without the second test storing NaN again would announce a
    // change.
    if (field == value || (std::isnan(field) && std::isnan(value)))
        return;
    field = value;
    emit changed();
}

qreal Layout::fit(qreal measured, qreal minimum, qreal maximum)
{
    // std::clamp needs ordered limits, so the minimum wins: limits 50 and 20 give 50.
    return std::clamp(measured, minimum, std::max(minimum, maximum));
}

} // namespace platform
