#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The value below which the share (0 to 1) of the values lie; 0 for none.
inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// A series of step times in milliseconds as the counters "<prefix>p50_ms", "<prefix>p99_ms" and
// "<prefix>max_ms".
inline void countPercentiles(benchmark::State& state, const std::string& prefix, const std::vector<double>& steps)
{
    state.counters[prefix + "p50_ms"] = percentile(steps, 0.5);
    state.counters[prefix + "p99_ms"] = percentile(steps, 0.99);
    state.counters[prefix + "max_ms"] = percentile(steps, 1);
}

} // namespace bench
