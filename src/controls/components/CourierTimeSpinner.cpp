/*
 * Ties the wheels to the opening hours held by Place.
 */
#include "controls/components/CourierTimeSpinner.h"

#include "data/Place.h"

namespace app {

bool CourierTimeSpinner::hasWorkTable() const
{
    // Any size but 7 counts as no table, and commitData() then disables the wheels.
    return Place::getPlaceWorkTime().size() == 7;
}

bool CourierTimeSpinner::isWorkingTime(const QDateTime& time) const
{
    return Place::isPlaceWorkingAt(time);
}

} // namespace app
