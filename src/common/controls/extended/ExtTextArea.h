#pragma once

#include "platform/toolkit/TextArea.h"

namespace common {

// The toolkit's text area whose look can be forced to a state until it next gains or loses
// the focus; state() reads the current one. Styled as a text area.
class ExtTextArea : public platform::TextArea
{
    Q_OBJECT
public:
    platform::ControlState state() const { return currentState(); }
    void setState(platform::ControlState state) { forceState(state); }
};

} // namespace common
