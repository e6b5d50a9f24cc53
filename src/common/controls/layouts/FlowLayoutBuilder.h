/*
 * Adds the setters that only a flow layout needs to the shared ones. The base gets this class as
 * its Self type, so shared and flow setters can be chained in either order.
 */
#pragma once

#include "common/controls/layouts/LayoutBuilder.h"
#include "platform/toolkit/layouts/FlowLayout.h"

namespace common {

// A flow (wrapping) layout in one expression:
//   tiles->setLayout(FlowLayoutBuilder().setGap(8).setPadding(8).build());
class FlowLayoutBuilder : public LayoutBuilder<FlowLayoutBuilder, platform::FlowLayout>
{
public:
    FlowLayoutBuilder& setHorizontalGap(qreal gap)
    {
        mLayout->setHorizontalGap(gap);
        return *this;
    }
    FlowLayoutBuilder& setVerticalGap(qreal gap)
    {
        mLayout->setVerticalGap(gap);
        return *this;
    }
    // Like the other setters, it writes to the layout at once, so a later call replaces an earlier
    // value.
    FlowLayoutBuilder& setVirtualLayout(bool value)
    {
        mLayout->setUseVirtualLayout(value);
        return *this;
    }
};

} // namespace common
