#pragma once

#include "platform/toolkit/layouts/PaddedLayout.h"

#include <limits>

namespace platform {

// Items one after another, down (vertical) or across (horizontal), with a gap between
// neighbours, an optional gap after the first item and before the last one, the paddings
// around them, and alignment along and across the direction. Justify across stretches every
// item to the inner size; along the direction it aligns like the start. Percent sizes come
// from LinearLayoutData. Without an explicit size the container measures its items. Widths
// are settled before heights, so that an item whose height follows from its width (wrapped
// text) is measured once, at its final width.
class LinearLayout : public PaddedLayout
{
    Q_OBJECT
public:
    static constexpr qreal NO_GAP = std::numeric_limits<qreal>::quiet_NaN();

    qreal gap() const { return mGap; }
    void setGap(qreal gap) { set(mGap, gap); }
    // NaN: the plain gap.
    qreal firstGap() const { return mFirstGap; }
    void setFirstGap(qreal gap) { set(mFirstGap, gap); }
    qreal lastGap() const { return mLastGap; }
    void setLastGap(qreal gap) { set(mLastGap, gap); }
    // The gap after the item at the index, of that many items.
    qreal gapAfter(int index, int count) const;

    // Whether a list's items may differ in size (a list measures one typical item otherwise).
    bool hasVariableItemDimensions() const { return mVariableItemDimensions; }
    void setHasVariableItemDimensions(bool value) { set(mVariableItemDimensions, value); }

    Qt::Orientation orientation() const { return mOrientation; }

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;

protected:
    explicit LinearLayout(Qt::Orientation orientation, QObject* parent = nullptr);

private:
    Qt::Orientation mOrientation;
    qreal mGap = 0;
    qreal mFirstGap = NO_GAP;
    qreal mLastGap = NO_GAP;
    bool mVariableItemDimensions = false;
};

} // namespace platform
