/*
 * Hands itself, the items and the bounds to ItemPlacement, whose result becomes the container's
 * size.
 */
#include "platform/toolkit/layouts/TiledRowsLayout.h"

#include "platform/toolkit/layouts/ItemPlacement.h"

namespace platform {

QSizeF TiledRowsLayout::layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds)
{
    return ItemPlacement::layoutItems(this, items, bounds);
}

} // namespace platform
