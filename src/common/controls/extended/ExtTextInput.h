#pragma once

#include "platform/toolkit/TextInput.h"

namespace common {

// The toolkit's text input whose look can be forced to a state (enabled, focused, error or
// disabled) until it next gains or loses the focus. Styled as a text input.
class ExtTextInput : public platform::TextInput
{
    Q_OBJECT
public:
    void setState(platform::ControlState state) { forceState(state); }
};

} // namespace common
