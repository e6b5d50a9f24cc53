#pragma once

#include <functional>

namespace testkit {

// How long a wait for what must come may last. Generous: parallel builds and the sanitizers
// slow the machine down many times over, and a wait whose condition holds ends at once.
constexpr int WAIT_LIMIT_MS = 30000;

// Runs the event loop until the condition holds or the time is up; gives the condition.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = WAIT_LIMIT_MS);

} // namespace testkit
