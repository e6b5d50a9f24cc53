#pragma once

#include "platform/toolkit/Alignment.h"
#include "platform/toolkit/layouts/Layout.h"

#include <QMarginsF>

namespace platform {

// What the vertical, horizontal and flow layouts share: paddings inside the container, the
// alignment of the items, and whether a list that uses the layout creates only the items in
// view (virtual, the default). A fresh layout has no paddings and aligns to the top left.
class PaddedLayout : public Layout
{
    Q_OBJECT
public:
    using Layout::Layout;

    const QMarginsF& paddings() const { return mPaddings; }
    void setPaddings(const QMarginsF& paddings) { set(mPaddings, paddings); }
    void setPadding(qreal padding) { setPaddings(QMarginsF(padding, padding, padding, padding)); }
    void setPaddingTop(qreal padding);
    void setPaddingRight(qreal padding);
    void setPaddingBottom(qreal padding);
    void setPaddingLeft(qreal padding);

    HorizontalAlign horizontalAlign() const { return mHorizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align) { set(mHorizontalAlign, align); }
    VerticalAlign verticalAlign() const { return mVerticalAlign; }
    void setVerticalAlign(VerticalAlign align) { set(mVerticalAlign, align); }

    bool useVirtualLayout() const { return mUseVirtualLayout; }
    void setUseVirtualLayout(bool value) { set(mUseVirtualLayout, value); }

private:
    QMarginsF mPaddings;
    HorizontalAlign mHorizontalAlign = HorizontalAlign::Left;
    VerticalAlign mVerticalAlign = VerticalAlign::Top;
    bool mUseVirtualLayout = true;
};

} // namespace platform
