#pragma once

#include <QDateTime>
#include <QString>

namespace app {

// One bookable pick-up slot of a work interval: full UTC instants, so that a slot of a later
// day is never taken for one of today, and its end as the guest reads it in local time.
struct PickupSlot
{
    QDateTime from;    // UTC
    QDateTime to;      // UTC
    QString name;      // "в HH:MM", the local end time
    int localHour = 0; // of the end, 0-23
    bool isEnabled = false;
    QString comment; // how soon it starts, within the next hour; else empty

    // UTC minutes of the day.
    int fromMinutes() const;
    int toMinutes() const;

    bool operator==(const PickupSlot&) const = default;
};

} // namespace app
