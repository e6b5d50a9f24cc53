#pragma once

#include <functional>

namespace bench {

// Runs the program's benchmarks inside an offscreen Qt application, then the given step
// while the application still exists.
int runOffscreen(int argc, char** argv, const std::function<void()>& afterRuns = {});

} // namespace bench
