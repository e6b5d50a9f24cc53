#pragma once

namespace platform {

// What a control shows: buttons go up, down, hover and disabled, each also selected; text
// fields are up (enabled), focused, error or disabled.
enum class ControlState
{
    Up,
    Down,
    Hover,
    Disabled,
    UpAndSelected,
    DownAndSelected,
    HoverAndSelected,
    DisabledAndSelected,
    Focused,
    Error
};

inline bool isSelectedState(ControlState state)
{
    return state == ControlState::UpAndSelected || state == ControlState::DownAndSelected ||
           state == ControlState::HoverAndSelected || state == ControlState::DisabledAndSelected;
}

// The state with the selection added or taken away.
inline ControlState withSelection(ControlState state, bool selected)
{
    static constexpr ControlState SELECTED[] = {ControlState::UpAndSelected, ControlState::DownAndSelected,
                                                ControlState::HoverAndSelected,
                                                ControlState::DisabledAndSelected};
    static constexpr ControlState PLAIN[] = {ControlState::Up, ControlState::Down, ControlState::Hover,
                                             ControlState::Disabled};
    for (int i = 0; i < 4; ++i)
        if (state == PLAIN[i] || state == SELECTED[i])
            return selected ? SELECTED[i] : PLAIN[i];
    return state;
}

} // namespace platform
