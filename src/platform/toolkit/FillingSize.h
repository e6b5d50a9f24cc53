#pragma once

#include "platform/engine/Stage.h"
#include "platform/toolkit/Control.h"

namespace platform {

// The size a container that fills the screen takes: its explicit size, else the stage's.
inline QSizeF fillingSize(const Control* control)
{
    const Stage* stage = control->stage();
    const qreal width = !std::isnan(control->explicitWidth()) ? control->explicitWidth()
                        : stage                               ? stage->width()
                                                              : control->width();
    const qreal height = !std::isnan(control->explicitHeight()) ? control->explicitHeight()
                         : stage                                ? stage->height()
                                                                : control->height();
    return {width, height};
}

} // namespace platform
