#pragma once

#include <QtGlobal>

namespace platform {

// Justify stretches every item to the full width (or height) of its container.
enum class HorizontalAlign
{
    Left,
    Center,
    Right,
    Justify
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom,
    Justify
};

// Where something of that length starts in a room that begins at `start`; Justify keeps it at
// the start.
inline qreal aligned(qreal start, qreal room, qreal length, HorizontalAlign align)
{
    return align == HorizontalAlign::Center  ? start + (room - length) / 2
           : align == HorizontalAlign::Right ? start + (room - length)
                                             : start;
}

inline qreal aligned(qreal start, qreal room, qreal length, VerticalAlign align)
{
    return align == VerticalAlign::Middle   ? start + (room - length) / 2
           : align == VerticalAlign::Bottom ? start + (room - length)
                                            : start;
}

} // namespace platform
