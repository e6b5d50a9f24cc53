#pragma once

namespace bench {

// Runs the program's benchmarks inside an offscreen Qt application.
int runOffscreen(int argc, char** argv);

} // namespace bench
