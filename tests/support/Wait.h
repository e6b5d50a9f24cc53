#pragma once

#include <functional>

namespace testkit {

// Runs the event loop until the condition holds or the time is up; gives the condition.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 3000);

} // namespace testkit
