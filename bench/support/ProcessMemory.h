#pragma once

namespace bench {

// This process's resident memory from /proc (Linux), in MiB; 0 where it cannot be read.
double residentMiB();
// The highest resident memory since the start or the last restartPeak().
double peakMiB();
// Lets the peak start again from the present resident size.
void restartPeak();

} // namespace bench
