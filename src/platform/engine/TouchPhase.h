/*
 * Names the steps of a touch, from its start through its moves to its end.
 */
#pragma once

namespace platform {

enum class TouchPhase
{
    Began,
    Moved,
    Ended
};

} // namespace platform
