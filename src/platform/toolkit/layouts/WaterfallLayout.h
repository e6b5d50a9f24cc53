#pragma once

#include "platform/toolkit/layouts/PaddedLayout.h"

namespace platform {

// Items in equal columns (two unless asked otherwise), each item under the shortest column
// at that moment, so that columns of items of different heights stay about as long. Every
// item is as wide as a column.
class WaterfallLayout : public PaddedLayout
{
    Q_OBJECT
public:
    using PaddedLayout::PaddedLayout;

    qreal horizontalGap() const { return mHorizontalGap; }
    void setHorizontalGap(qreal gap) { set(mHorizontalGap, gap); }
    qreal verticalGap() const { return mVerticalGap; }
    void setVerticalGap(qreal gap) { set(mVerticalGap, gap); }
    void setGap(qreal gap);
    int requestedColumnCount() const { return mColumns; }
    void setRequestedColumnCount(int columns) { set(mColumns, std::max(1, columns)); }

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;

private:
    qreal mHorizontalGap = 0;
    qreal mVerticalGap = 0;
    int mColumns = 2;
};

} // namespace platform
