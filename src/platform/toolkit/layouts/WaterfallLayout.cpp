/*
 * Leaves the columns to ItemPlacement, so that real items follow the placement lists use.
 */
#include "platform/toolkit/layouts/WaterfallLayout.h"

#include "platform/toolkit/layouts/ItemPlacement.h"

namespace platform {

QSizeF WaterfallLayout::layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds)
{
    return ItemPlacement::layoutItems(this, items, bounds);
}

} // namespace platform
