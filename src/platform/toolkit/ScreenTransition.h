#pragma once

namespace platform {

// How a navigator changes from one screen to the next, and how long it takes (seconds).
// Left and right name where the movement goes: a slide left brings the new screen in from
// the right. A transition of 0 s, or of kind None, changes at once.
struct ScreenTransition
{
    enum class Kind
    {
        None,
        // Both screens move together.
        Slide,
        // The new screen slides in over the old one.
        Cover,
        // The old screen slides away and uncovers the new one.
        Reveal,
        // The two screens turn as faces of a cube.
        Cube,
        // The old screen flips over and shows the new one on its back.
        Flip,
        // The new screen fades in over the old one.
        FadeIn,
        // The old screen fades out over the new one.
        FadeOut,
        // The old screen fades out while the new one fades in.
        Crossfade,
    };
    enum class Direction
    {
        Left,
        Right,
    };

    Kind kind = Kind::None;
    Direction direction = Direction::Left;
    double duration = 0;

    static constexpr double DEFAULT_DURATION = 0.3;

    static ScreenTransition none() { return {}; }
    static ScreenTransition slideLeft(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Slide, Direction::Left, seconds};
    }
    static ScreenTransition slideRight(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Slide, Direction::Right, seconds};
    }
    static ScreenTransition coverLeft(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Cover, Direction::Left, seconds};
    }
    static ScreenTransition coverRight(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Cover, Direction::Right, seconds};
    }
    static ScreenTransition revealLeft(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Reveal, Direction::Left, seconds};
    }
    static ScreenTransition revealRight(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Reveal, Direction::Right, seconds};
    }
    static ScreenTransition cubeLeft(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Cube, Direction::Left, seconds};
    }
    static ScreenTransition cubeRight(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Cube, Direction::Right, seconds};
    }
    static ScreenTransition flipLeft(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Flip, Direction::Left, seconds};
    }
    static ScreenTransition flipRight(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Flip, Direction::Right, seconds};
    }
    static ScreenTransition fadeIn(double seconds = DEFAULT_DURATION)
    {
        return {Kind::FadeIn, Direction::Left, seconds};
    }
    static ScreenTransition fadeOut(double seconds = DEFAULT_DURATION)
    {
        return {Kind::FadeOut, Direction::Left, seconds};
    }
    static ScreenTransition crossfade(double seconds = DEFAULT_DURATION)
    {
        return {Kind::Crossfade, Direction::Left, seconds};
    }

    bool isImmediate() const { return kind == Kind::None || duration <= 0; }
    // The old screen is drawn above the new one while the transition runs.
    bool oldScreenOnTop() const { return kind == Kind::Reveal || kind == Kind::FadeOut; }
    bool operator==(const ScreenTransition&) const = default;
};

} // namespace platform
