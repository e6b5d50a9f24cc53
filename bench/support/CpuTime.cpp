/*
 * Reads one of the system's CPU-time clocks and joins its seconds and nanoseconds into
 * milliseconds: 2 s and 500000 ns give 2000.5.
 */
#include "CpuTime.h"

#include <ctime>

namespace bench {

namespace {
double milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}
} // namespace

double threadMilliseconds()
{
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double processMilliseconds()
{
    return milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace bench
