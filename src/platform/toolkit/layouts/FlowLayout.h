#pragma once

#include "platform/toolkit/layouts/GappedLayout.h"
#include "platform/toolkit/layouts/ItemPlacement.h"

namespace platform {

// Items in rows from left to right, starting a new row when the next item no longer fits the
// inner width (without an explicit or maximum width, everything stays in one row). Rows are
// aligned by the horizontal alignment; the block of rows by the vertical one.
class FlowLayout : public GappedLayout
{
    Q_OBJECT
public:
    using GappedLayout::GappedLayout;

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;
    // Items of these sizes in the rows layout() makes in a room that wide, kept at the top left.
    ItemPlacement::Result place(const QList<QSizeF>& sizes, const QSizeF& room) const;
};

} // namespace platform
