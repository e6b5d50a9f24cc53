#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QSizeF>

namespace platform {
class Label;
} // namespace platform

namespace app {

// The loyalty balance line of the home page and the loyalty tab: a caption, the points icon
// and the balance side by side in the theme's large loyalty font. A line wider than its room
// is made smaller rather than cut.
class BalanceRow : public platform::LayoutGroup
{
public:
    BalanceRow();

    platform::Label* caption() const { return mCaption; }
    platform::Label* balance() const { return mBalance; }

    // Lays the line out, scaled down to the room when wider; the size it then takes.
    QSizeF fitInto(qreal room);

private:
    platform::Label* mCaption = nullptr;
    platform::Label* mBalance = nullptr;
};

} // namespace app
