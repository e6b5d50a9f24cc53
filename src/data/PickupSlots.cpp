/*
 * Turns grid days into pick-up slots and checks a booked span against a grid. slotsOf cuts a day's
 * work intervals into slots and has evaluate set availability and comment, using the busy map from
 * busyOf; rowsOf then lays the slots out by local hour. spanOf turns a chosen slot into text
 * timestamps, which isSpanFree parses again and tests. Instants stay in UTC throughout, and local
 * time is derived with the app clock's offset, not the system's.
 */
#include "data/PickupSlots.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/Place.h"

#include <QHash>

#include <cmath>

namespace app {

using common::DateTime;

namespace {

constexpr int MINUTES_PER_HOUR = 60;

QDateTime instantOf(const QJsonValue& timestamp)
{
    return DateTime::getDateFromUTCTimeStamp(timestamp.toString());
}

QString textOf(const QDateTime& instant)
{
    return DateTime::getUtcTimestampFromDate(instant);
}

// The device's wall clock at the instant, as the fields of a UTC date.
QDateTime localFields(const QDateTime& instant)
{
    // The offset is in minutes and is subtracted: at -180, 09:00 UTC reads as 12:00.
    // instantAtLocal adds it back, so the two signs must stay opposite.
    return instant.toUTC().addSecs(-qint64(App::timeZoneOffset()) * 60);
}

// The instant at which the device's wall clock shows that date and time.
QDateTime instantAtLocal(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC).addSecs(qint64(App::timeZoneOffset()) * 60);
}

int minutesOfDay(const QDateTime& instant)
{
    const QTime time = instant.toUTC().time();
    return time.hour() * MINUTES_PER_HOUR + time.minute();
}

// The current minute as an instant.
QDateTime nowMinute()
{
    // Built from whole minutes since UTC midnight, so seconds never shorten the lead time counted
    // in evaluate.
    const QDateTime midnight(App::now().toUTC().date(), QTime(0, 0), Qt::UTC);
    return midnight.addSecs(qint64(App::currentTodayTotalUtcMinutes()) * 60);
}

// A lead of 61 minutes gives no text, 60 gives the hour form and 45 gives "через 45мин".
QString commentFor(qint64 minutesAhead)
{
    if (minutesAhead > MINUTES_PER_HOUR)
        return QString("");
    if (minutesAhead == MINUTES_PER_HOUR)
        return QStringLiteral("через 1ч");
    return QStringLiteral("через %1мин").arg(minutesAhead);
}

} // namespace

QJsonArray PickupSlots::rebucketed(const QJsonArray& days)
{
    QHash<QString, QJsonArray> buckets;
    for (const QJsonValue day : days) {
        const QString date = day["date"].toString();
        const QDate gridDate = QDate::fromString(date, Qt::ISODate);
        for (const QJsonValue interval : day["workTime"].toArray()) {
            const QDateTime end = instantOf(interval["to"]);
            const QDate endDate = localFields(end).date();
            // When either date is unreadable there is nothing to compare, so the interval stays
            // unchanged on its own day.
            if (!end.isValid() || !gridDate.isValid() || endDate == gridDate) {
                buckets[date].append(interval);
                continue;
            }
            // For the 10th, local 20:00 to 02:00 becomes 20:00 to 23:59 on the 10th and 00:00 to
            // 02:00 on the 11th.
            QJsonObject head = interval.toObject();
            head["to"] = textOf(instantAtLocal(gridDate, QTime(23, 59)));
            buckets[date].append(head);
            QJsonObject tail = interval.toObject();
            tail["from"] = textOf(instantAtLocal(endDate, QTime(0, 0)));
            // Filed before the loop reaches the later day, which puts the carried piece ahead of
            // that day's own intervals as long as the grid dates ascend.
            buckets[endDate.toString(Qt::ISODate)].append(tail);
        }
    }
    QJsonArray result;
    // A second pass is needed because a bucket may still receive pieces from other days. It keeps
    // the grid's order, and a day without a bucket gets an empty "workTime".
    for (const QJsonValue day : days) {
        QJsonObject rebuilt = day.toObject();
        rebuilt["workTime"] = buckets.value(rebuilt["date"].toString());
        result.append(rebuilt);
    }
    return result;
}

int PickupSlots::intervalOf(const QJsonObject& day)
{
    const double minutes = common::Loose::toReal(day["interval"]);
    // 30 gives 30, while 12.5, negative numbers and NaN give 0, which the callers treat as a day
    // without slots.
    return minutes > 0 && minutes == std::trunc(minutes) ? int(minutes) : 0;
}

BusyMap PickupSlots::busyOf(const QJsonObject& day)
{
    return PlaceTimeGrid::getOrderBusyTime(day["isBusy"].toArray(), intervalOf(day));
}

QList<PickupSlot> PickupSlots::slotsOf(const QJsonObject& day, int cookingLoad, const BusyMap& busy,
                                       bool withUnavailable)
{
    const int interval = intervalOf(day);
    const QDate date = QDate::fromString(day["date"].toString(), Qt::ISODate);
    QList<PickupSlot> offered;
    // A step of 0 would keep the minute loop below from ever advancing.
    if (interval == 0)
        return offered;
    for (const QJsonValue work : day["workTime"].toArray()) {
        const QDateTime start = instantOf(work["from"]);
        const QDateTime end = instantOf(work["to"]);
        if (!start.isValid() || !end.isValid())
            continue;
        // Minutes of the start's UTC day: an interval that crosses UTC midnight gives none.
        const QDateTime midnight(start.date(), QTime(0, 0), Qt::UTC);
        const int last = minutesOfDay(end);
        QDateTime previous = midnight.addSecs(qint64(minutesOfDay(start)) * 60);
        // Counts slot ends: 09:00 to 11:00 UTC by 30 runs through 570, 600 and 630, and 660 is
        // left out, so the last slot is 10:00 to 10:30.
        for (int minute = minutesOfDay(start) + interval; minute < last; minute += interval) {
            PickupSlot slot;
            slot.from = previous;
            slot.to = midnight.addSecs(qint64(minute) * 60);
            // Moved on before the date check, so that a skipped slot does not stretch the next
            // one.
            previous = slot.to;
            const QDateTime local = localFields(slot.to);
            // At an offset of -180, slots ending at 21:00 UTC or later belong to the next local
            // date. An unreadable day date matches no slot.
            if (local.date() != date)
                continue;
            slot.localHour = local.time().hour();
            slot.name = QStringLiteral("в ") + local.toString(QStringLiteral("HH:mm"));
            evaluate(slot, interval, cookingLoad, busy);
            if (slot.isEnabled || withUnavailable)
                offered.append(slot);
        }
    }
    return offered;
}

void PickupSlots::evaluate(PickupSlot& slot, int interval, int cookingLoad, const BusyMap& busy)
{
    slot.isEnabled = PlaceTimeGrid::isOrderTimeEnabledForInterval(
        slot.fromMinutes(), slot.toMinutes(), interval, cookingLoad, busy, slot.from.toUTC().date());
    // The lead time runs to the slot's start, not its end. A disabled slot gets empty text, which
    // also wipes a comment from an earlier evaluation.
    slot.comment = slot.isEnabled ? commentFor(nowMinute().secsTo(slot.from) / 60) : QString("");
}

QList<PickupSlotRow> PickupSlots::rowsOf(const QList<PickupSlot>& offered)
{
    QList<PickupSlotRow> rows;
    for (int hour = 0; hour < 24; ++hour) {
        bool first = true;
        for (const PickupSlot& slot : offered) {
            if (slot.localHour != hour)
                continue;
            // The flag is tested first, because rows.last() needs a row to exist. Four slots in
            // one hour give a top row of three and a plain row of one.
            if (first || rows.last().isFull()) {
                rows.append({{}, first ? PickupSlotRow::TYPE_TOP : PickupSlotRow::TYPE_ROW, -1});
                first = false;
            }
            rows.last().items.append(slot);
        }
    }
    return rows;
}

PickupSlots::Span PickupSlots::spanOf(const PickupSlot& slot, int cookingLoad, int interval)
{
    // Counts back from the slot's end: for 12:00 to 12:30 with a load of 3 and an interval of 30,
    // the span starts 90 minutes earlier, at 11:00. A load of 1 gives the slot itself.
    return {textOf(slot.to.addSecs(-qint64(cookingLoad) * interval * 60)), textOf(slot.to)};
}

bool PickupSlots::isSpanFree(const QJsonArray& days, const Span& span, int cookingLoad)
{
    const QDateTime from = DateTime::getDateFromUTCTimeStamp(span.from);
    const QDateTime to = DateTime::getDateFromUTCTimeStamp(span.to);
    if (!from.isValid() || !to.isValid())
        return false;
    // The day page that listed the slot: the one of its end's local date.
    const QString date = localFields(to).date().toString(Qt::ISODate);
    for (const QJsonValue day : days) {
        if (day["date"].toString() != date)
            continue;
        const int interval = intervalOf(day.toObject());
        // The first day with the date decides. Its slot length is tested before the busy map is
        // built, so a day with an unusable length refuses the span.
        return interval > 0 && PlaceTimeGrid::isOrderTimeEnabledForInterval(
                                   minutesOfDay(from), minutesOfDay(to), interval, cookingLoad,
                                   busyOf(day.toObject()), from.toUTC().date());
    }
    return false;
}

int PickupSlots::cookingLoad()
{
    int units = 0;
    // Adds up amounts, not cooking times: two units with a cooking time of 10 and three with 0
    // give 2. Presents are not counted.
    for (const CartObject& line : Cart::productList())
        if (Place::getProductById(line.id).cookingTime > 0)
            units += line.amount;
    return units;
}

} // namespace app
