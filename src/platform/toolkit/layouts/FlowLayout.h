#pragma once

#include "platform/toolkit/layouts/PaddedLayout.h"

namespace platform {

// Items in rows from left to right, starting a new row when the next item no longer fits the
// inner width (without an explicit or maximum width, everything stays in one row). Rows are
// aligned by the horizontal alignment; the block of rows by the vertical one.
class FlowLayout : public PaddedLayout
{
    Q_OBJECT
public:
    using PaddedLayout::PaddedLayout;

    qreal horizontalGap() const { return mHorizontalGap; }
    void setHorizontalGap(qreal gap) { set(mHorizontalGap, gap); }
    qreal verticalGap() const { return mVerticalGap; }
    void setVerticalGap(qreal gap) { set(mVerticalGap, gap); }
    // Both gaps.
    void setGap(qreal gap);

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;

private:
    qreal mHorizontalGap = 0;
    qreal mVerticalGap = 0;
};

} // namespace platform
