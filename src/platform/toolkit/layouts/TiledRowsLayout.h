#pragma once

#include "platform/toolkit/layouts/PaddedLayout.h"

namespace platform {

// Items in a grid of equal tiles, row after row: each tile as large as the largest item, as
// many columns as fit the width (or the requested number), the items centred in their tiles.
class TiledRowsLayout : public PaddedLayout
{
    Q_OBJECT
public:
    using PaddedLayout::PaddedLayout;

    qreal horizontalGap() const { return mHorizontalGap; }
    void setHorizontalGap(qreal gap) { set(mHorizontalGap, gap); }
    qreal verticalGap() const { return mVerticalGap; }
    void setVerticalGap(qreal gap) { set(mVerticalGap, gap); }
    void setGap(qreal gap);
    // 0: as many as fit.
    int requestedColumnCount() const { return mColumns; }
    void setRequestedColumnCount(int columns) { set(mColumns, std::max(0, columns)); }

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;

private:
    qreal mHorizontalGap = 0;
    qreal mVerticalGap = 0;
    int mColumns = 0;
};

} // namespace platform
