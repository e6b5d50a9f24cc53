/*
 * Answers the wheels' two questions from the work times of the order's chosen point, whose id is
 * read afresh on every call.
 */
#include "controls/components/TimeSpinner.h"

#include "common/utils/Loose.h"
#include "data/Place.h"
#include "data/User.h"

namespace app {

namespace {

QString pointId()
{
    return common::Loose::toText(User::orderPoint().value(QStringLiteral("id")));
}

} // namespace

bool TimeSpinner::hasWorkTable() const
{
    return Place::getWorktimeFor(pointId()).size() == 7;
}

bool TimeSpinner::isWorkingTime(const QDateTime& time) const
{
    return Place::isWorkingAt(pointId(), time);
}

} // namespace app
