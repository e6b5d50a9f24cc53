#pragma once

namespace platform {
class TextField;
} // namespace platform

namespace common {

// Takes the keyboard away from a form field: the stage's focus manager lets go of its focus,
// the field drops its own, and no native editor of the stage keeps the focus.
void focusOut(platform::TextField* field);

} // namespace common
