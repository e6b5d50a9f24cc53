#pragma once

#include "platform/toolkit/layouts/PaddedLayout.h"

namespace platform {

// A padded layout that sets items apart by one gap across and another down: what the flow,
// waterfall and tiled-rows layouts share.
class GappedLayout : public PaddedLayout
{
    Q_OBJECT
public:
    using PaddedLayout::PaddedLayout;

    qreal horizontalGap() const { return mHorizontalGap; }
    void setHorizontalGap(qreal gap) { set(mHorizontalGap, gap); }
    qreal verticalGap() const { return mVerticalGap; }
    void setVerticalGap(qreal gap) { set(mVerticalGap, gap); }
    // Both gaps.
    void setGap(qreal gap)
    {
        setHorizontalGap(gap);
        setVerticalGap(gap);
    }

private:
    qreal mHorizontalGap = 0;
    qreal mVerticalGap = 0;
};

} // namespace platform
