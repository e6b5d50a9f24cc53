#pragma once

#include <algorithm>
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

} // namespace bench
