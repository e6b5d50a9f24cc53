/*
 * Answers opening-hours questions for one point or for a group of points. A point's week is
 * converted by WorkWeek on first request and kept in PlaceStore; the group's table is put together
 * from those tables on each call. Both open checks convert the time to local before taking its
 * weekday and seconds.
 */
#include "data/place/PlaceWorkTimes.h"

#include "common/utils/Loose.h"
#include "data/App.h"
#include "data/place/PlaceQueries.h"
#include "data/place/PlaceStore.h"
#include "data/place/WorkWeek.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace app {

using common::Loose;

namespace {

constexpr int DAYS = WorkWeek::DAYS;

int weekdayOf(const QDateTime& time)
{
    return time.date().dayOfWeek() % DAYS; // Qt counts Monday 1 to Sunday 7
}

double secondsOfDay(const QDateTime& time)
{
    const QTime clock = time.time();
    return clock.hour() * 3600 + clock.minute() * 60 + clock.second();
}

// Overlapping and touching spans of a day sorted by start become one.
WorkDay unionOf(WorkDay spans)
{
    // Sorting must come first, because each span is compared with just the last merged one. So
    // 09:00-14:00 and 14:00-18:00 become 09:00-18:00.
    WorkWeek::sortByStart(spans);
    WorkDay merged;
    for (const WorkSpan& span : spans) {
        if (!merged.isEmpty() && span.from <= merged.last().to)
            merged.last().to = std::max(merged.last().to, span.to);
        else
            merged.append(span);
    }
    return merged;
}

bool isOpen(const WorkTable& table, const QDateTime& time)
{
    return WorkWeek::isOpen(table, weekdayOf(time), secondsOfDay(time));
}

} // namespace

WorkTable PlaceWorkTimes::getWorktimeFor(const QString& pointId)
{
    // Taken by reference so that the insert below lands in the shared store. The tables derive
    // from the menu data and hold only as long as that data does.
    QHash<QString, WorkTable>& cache = PlaceStore::instance().worktimes;
    const auto cached = cache.constFind(pointId);
    if (cached != cache.constEnd())
        return *cached;
    const QJsonArray week = PlaceQueries::getPointById(pointId)[QStringLiteral("worktime")].toArray();
    // Returning before the insert leaves nothing cached, so the next call looks the point up
    // again.
    if (week.size() != DAYS)
        return {};
    return *cache.insert(pointId, WorkWeek::tableOf(week));
}

bool PlaceWorkTimes::isWorkingAt(const QString& pointId, const QDateTime& time)
{
    return isOpen(getWorktimeFor(pointId), time.toLocalTime());
}

WorkTable PlaceWorkTimes::getPlaceWorkTime(int kind)
{
    WorkTable all(DAYS);
    bool anyHours = false;
    for (const QJsonValue point : PlaceQueries::getPointsForPlace(kind)) {
        const WorkTable table = getWorktimeFor(Loose::toText(point[QStringLiteral("id")]));
        if (table.isEmpty())
            continue;
        // A seven-day table counts even if all its days are closed; only points without a table
        // are passed over.
        anyHours = true;
        for (int day = 0; day < DAYS; ++day)
            all[day].append(table.at(day));
    }
    if (!anyHours)
        return {};
    for (WorkDay& day : all)
        day = unionOf(day);
    return all;
}

bool PlaceWorkTimes::isPlaceWorkingAt(const QDateTime& time)
{
    const QDateTime local = time.toLocalTime();
    const QDateTime now = App::now().toLocalTime();
    // Compared in whole seconds, so a time within the current second is not yet past.
    if (local.date() < now.date() || (local.date() == now.date() && secondsOfDay(local) < secondsOfDay(now)))
        return false;
    return isOpen(getPlaceWorkTime(), local);
}

} // namespace app
