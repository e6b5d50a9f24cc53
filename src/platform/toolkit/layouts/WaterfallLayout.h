#pragma once

#include "platform/toolkit/layouts/GappedLayout.h"

namespace platform {

// Items in equal columns (two unless asked otherwise), each item under the shortest column
// at that moment, so that columns of items of different heights stay about as long. Every
// item is as wide as a column.
class WaterfallLayout : public GappedLayout
{
    Q_OBJECT
public:
    using GappedLayout::GappedLayout;

    int requestedColumnCount() const { return mColumns; }
    void setRequestedColumnCount(int columns) { set(mColumns, std::max(1, columns)); }

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;

private:
    int mColumns = 2;
};

} // namespace platform
