/*
 * Turns the booked periods of a day into a map keyed by the minute at which each covered slot
 * ends, then tests a wanted order against that map. Lookups are by exact minute, so both methods
 * must be given the same slot length. All minutes and dates here are UTC.
 */
#include "data/place/PlaceTimeGrid.h"

#include "data/App.h"

#include <QJsonObject>

namespace app {

namespace {

constexpr qsizetype TIMESTAMP_LENGTH = 19; // YYYY-MM-DD HH:MM:SS

int numberAt(const QString& timestamp, qsizetype position)
{
    bool ok = false;
    // Two characters that do not form a number count as 0.
    const int number = QStringView(timestamp).mid(position, 2).toInt(&ok);
    return ok ? number : 0;
}

} // namespace

BusyMap PlaceTimeGrid::getOrderBusyTime(const QJsonArray& busyPeriods, int slotMinutes)
{
    BusyMap busy;
    for (const QJsonValue period : busyPeriods) {
        const QJsonValue from = period[QStringLiteral("from")];
        const QJsonValue to = period[QStringLiteral("to")];
        // The fixed length guarantees that the hour at position 11 and the minute at 14 exist;
        // other entries are skipped.
        if (!from.isString() || !to.isString() || from.toString().size() != TIMESTAMP_LENGTH ||
            to.toString().size() != TIMESTAMP_LENGTH)
            continue;
        BusyRecord record;
        record.fromTimestamp = from.toString();
        record.toTimestamp = to.toString();
        record.fromTimestampTime = record.fromTimestamp.mid(11, 2) + u':' + record.fromTimestamp.mid(14, 2);
        record.toTimestampTime = record.toTimestamp.mid(11, 2) + u':' + record.toTimestamp.mid(14, 2);
        record.fromMinutes = numberAt(record.fromTimestamp, 11) * 60 + numberAt(record.fromTimestamp, 14);
        record.toMinutes = numberAt(record.toTimestamp, 11) * 60 + numberAt(record.toTimestamp, 14);
        // A step of zero or less would never bring the loop below down to the period's start, so
        // just the end is marked.
        if (slotMinutes <= 0) {
            if (record.toMinutes > record.fromMinutes)
                busy.insert(record.toMinutes, record);
            continue;
        }
        // With 30-minute slots, 10:00 to 11:00 marks 660 and 630; 600 is the start itself and
        // stays free.
        for (int minute = record.toMinutes; minute > record.fromMinutes; minute -= slotMinutes)
            busy.insert(minute, record);
    }
    return busy;
}

bool PlaceTimeGrid::isOrderTimeEnabledForInterval(int startMinute, int endMinute, int slotMinutes,
                                                  int slotCount, const BusyMap& busy, const QDate& utcDay)
{
    const QDate today = App::now().toUTC().date();
    // A start equal to the current minute still passes.
    if (utcDay < today || (utcDay == today && App::currentTodayTotalUtcMinutes() > startMinute))
        return false;
    // Walks back from the last slot: an end of 660 with two 30-minute slots looks up 660 and 630.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (busy.contains(endMinute - slot * slotMinutes))
            return false;
    }
    return true;
}

} // namespace app
