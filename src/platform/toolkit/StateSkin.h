#pragma once

#include "platform/toolkit/ControlState.h"

#include <QSizeF>

namespace platform {

// A skin or icon that follows its control's state. A control tells every skin and icon of
// its own that implements this whenever its state changes.
class StateSkin
{
public:
    virtual ~StateSkin() = default;
    virtual void setState(ControlState state) = 0;
    // The smallest size the control may give the skin.
    virtual QSizeF minimumSize() const { return QSizeF(0, 0); }
};

} // namespace platform
