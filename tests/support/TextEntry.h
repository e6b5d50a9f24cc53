#pragma once

#include <QString>

namespace common {
class Area;
class Input;
} // namespace common

namespace testkit {

// Typing as a guest does: a tap on the field gives it the focus, so that its prompt floats
// off the text, then the keys go in where the cursor is.
void typeInto(common::Input* field, const QString& keys);
void typeInto(common::Area* area, const QString& keys);
// The same over the text the field holds: the guest selects it all first and types over it
// (no keys: deletes it).
void retypeInto(common::Input* field, const QString& keys);
// Backspace, as many times as given, in the field the guest is typing into.
void eraseIn(common::Input* field, int count = 1);
// Runs the event loop until the field's prompt has floated to its top edge, as a picture of
// the form wants it; under a hand clock, advance it instead.
bool waitForFloatedPrompt(common::Input* field);

} // namespace testkit
