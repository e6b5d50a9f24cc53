#pragma once

#include "platform/engine/LayoutData.h"

#include <limits>

namespace platform {

// Percent sizes of an item in a vertical or horizontal layout (NaN: the item's own size).
// Along the layout's direction the percent items share what the other items and the gaps
// leave (normalised when they ask for more than 100 together); across it a percent is of the
// container's inner size. Without an explicit container size the items keep their own sizes.
class LinearLayoutData : public LayoutData
{
    Q_OBJECT
    Q_PROPERTY(qreal percentWidth READ percentWidth WRITE setPercentWidth)
    Q_PROPERTY(qreal percentHeight READ percentHeight WRITE setPercentHeight)
public:
    static constexpr qreal NONE = std::numeric_limits<qreal>::quiet_NaN();

    explicit LinearLayoutData(qreal percentWidth = NONE, qreal percentHeight = NONE);

    qreal percentWidth() const { return mPercentWidth; }
    qreal percentHeight() const { return mPercentHeight; }
    void setPercentWidth(qreal value) { assign(mPercentWidth, value); }
    void setPercentHeight(qreal value) { assign(mPercentHeight, value); }

private:
    qreal mPercentWidth;
    qreal mPercentHeight;
};

} // namespace platform
