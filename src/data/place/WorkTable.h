#pragma once

#include <QList>

namespace app {

// One span of opening hours: seconds since local midnight, from included, to excluded.
struct WorkSpan
{
    double from = 0;
    double to = 0;

    bool contains(double seconds) const { return from <= seconds && seconds < to; }
    friend bool operator==(const WorkSpan&, const WorkSpan&) = default;
};

// The spans of one day in order of their start.
using WorkDay = QList<WorkSpan>;
// Seven days, index 0 Sunday to 6 Saturday, or empty when there are no hours at all.
using WorkTable = QList<WorkDay>;

} // namespace app
