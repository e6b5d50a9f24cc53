#pragma once

#include "data/place/WorkTable.h"

#include <QDateTime>
#include <QString>

namespace app {

// Opening hours of the account's points, from their seven day entries (Sunday first,
// "from" and "to" as local HH:MM). Hours that run past midnight continue on the next
// day. Times passed in are read as local times.
class PlaceWorkTimes
{
public:
    // The point's table, built once per load of the menu data; empty when the point is
    // unknown or its "worktime" does not hold exactly seven days (not kept then).
    static WorkTable getWorktimeFor(const QString& pointId);
    static bool isWorkingAt(const QString& pointId, const QDateTime& time);
    // The union of the hours of the points of a delivery kind (0 all, 1 delivery
    // points, 2 pick-up points); empty when none of them has hours.
    static WorkTable getPlaceWorkTime(int kind = 0);
    // Whether some point is open at the time; a time already past is never open.
    static bool isPlaceWorkingAt(const QDateTime& time);
};

} // namespace app
