#pragma once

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

} // namespace platform
