#pragma once

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QString>

namespace app {

// A period of a pick-up day that is already booked, as the server lists it.
struct BusyRecord
{
    QString fromTimestamp; // UTC "YYYY-MM-DD HH:MM:SS"
    QString toTimestamp;
    QString fromTimestampTime; // "HH:MM"
    QString toTimestampTime;
    int fromMinutes = 0; // UTC minutes of the day
    int toMinutes = 0;
};

// UTC minute of the day to the busy period covering the slot that ends there.
using BusyMap = QHash<int, BusyRecord>;

// The rules of the pick-up time grid, shared by the booking screens and the controller.
class PlaceTimeGrid
{
public:
    // The number of days, today included, for which an order time may be chosen.
    static constexpr int maxOrderDays = 3;

    // Marks the ends of the slots that the busy periods cover, stepping back from each
    // period's end by the slot length while still after its start.
    static BusyMap getOrderBusyTime(const QJsonArray& busyPeriods, int slotMinutes);
    // Whether an order of `slotCount` slots ending at `endMinute` can still be booked on
    // the given UTC day: not when it starts before the current minute of today (or lies
    // on an earlier day), nor when one of its slots is busy.
    static bool isOrderTimeEnabledForInterval(int startMinute, int endMinute, int slotMinutes, int slotCount,
                                              const BusyMap& busy, const QDate& utcDay);
};

} // namespace app
