#pragma once

#include "data/place/WorkTable.h"

#include <QJsonArray>

namespace app {

// The one rule that turns a point's day entries (Sunday first, "isWorking", "from" and "to"
// as local HH:MM) into its spans of opening hours, shared by the work-time table of the data
// model and the restaurant card's open-now status, so that both agree. Hours that run past
// midnight (a "to" not later than "from") continue on the morning of the next weekday.
class WorkWeek
{
public:
    static constexpr int DAYS = 7;
    static constexpr double DAY_SECONDS = 86400;

    WorkWeek() = delete;

    // Seven days of spans in order of their start, from the first seven entries; missing
    // entries are closed days.
    static WorkTable tableOf(const QJsonArray& entries);
    // Some span of the weekday (0 Sunday) holds the seconds since midnight; never for a table
    // that is not seven days.
    static bool isOpen(const WorkTable& table, int weekday, double seconds);
    static void sortByStart(WorkDay& day);
};

} // namespace app
