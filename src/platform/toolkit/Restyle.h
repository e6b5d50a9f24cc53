#pragma once

#include "platform/toolkit/Control.h"

namespace platform {

// Gives a control another style name and, when it is already styled, its new look at once
// (a control is otherwise styled once, when it is initialised).
inline void restyle(Control* control, const QString& styleName)
{
    if (control->styleNames() == QStringList{styleName})
        return;
    control->setStyleName(styleName);
    if (StyleProvider* provider = control->styleProvider(); provider && control->isInitialized())
        provider->applyStyles(control);
}

} // namespace platform
