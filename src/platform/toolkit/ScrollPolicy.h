#pragma once

namespace platform {

// Auto: scrolls when the content is larger than the view. On: always takes drags (and
// stretches at the edges) even when everything fits. Off: never scrolls that way.
enum class ScrollPolicy
{
    Auto,
    On,
    Off
};

} // namespace platform
