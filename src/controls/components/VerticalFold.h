#pragma once

#include <QObject>

namespace platform {
class DisplayObject;
}

namespace app {

// Folds a part away or unfolds it: its vertical scale tweens to 0 or 1 in 0.3 s; a folded
// part then hides and leaves the layout, an unfolding one takes its room at once.
class VerticalFold
{
public:
    static constexpr double SECONDS = 0.3;

    VerticalFold() = delete;

    static void apply(platform::DisplayObject* part, bool folded, QObject* owner);
    // Folded at once, without a tween.
    static void fold(platform::DisplayObject* part);
};

} // namespace app
