#pragma once

#include "platform/toolkit/layouts/Layout.h"

namespace platform {

// Places each item by its AnchorLayoutData (items without it keep their place). Without an
// explicit size, the container measures from its items: each needs its anchored distances
// plus its own size, and a centred one its size plus twice its offset.
class AnchorLayout : public Layout
{
    Q_OBJECT
public:
    using Layout::Layout;

    QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) override;
};

} // namespace platform
