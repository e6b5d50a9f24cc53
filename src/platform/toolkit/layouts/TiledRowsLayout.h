#pragma once

#include "platform/toolkit/layouts/GappedLayout.h"

namespace platform {

// Items in a grid of equal tiles, row after row: each tile as large as the largest item, as
// many columns as fit the width (or the requested number), the items centred in their tiles.
class TiledRowsLayout : public GappedLayout
{
    Q_OBJECT
public:
    using GappedLayout::GappedLayout;

    // 0: as many as fit.
    int requestedColumnCount() const { return mColumns; }
    void setRequestedColumnCount(int columns) { set(mColumns, std::max(0, columns)); }

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;

private:
    int mColumns = 0;
};

} // namespace platform
