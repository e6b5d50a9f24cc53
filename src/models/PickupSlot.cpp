/*
 * Gives a slot's start and end as minutes of the UTC day.
 */
#include "models/PickupSlot.h"

namespace app {

namespace {

int utcMinutesOf(const QDateTime& instant)
{
    // Seconds are dropped and the date is lost: 10:45:30 UTC gives 10 * 60 + 45 = 645 on any day.
    const QTime time = instant.toUTC().time();
    return time.hour() * 60 + time.minute();
}

} // namespace

int PickupSlot::fromMinutes() const
{
    return utcMinutesOf(from);
}

int PickupSlot::toMinutes() const
{
    return utcMinutesOf(to);
}

} // namespace app
