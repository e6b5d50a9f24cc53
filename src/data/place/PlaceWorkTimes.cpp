#include "data/place/PlaceWorkTimes.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "data/App.h"
#include "data/place/PlaceQueries.h"
#include "data/place/PlaceStore.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace app {

using common::Loose;

namespace {

constexpr int DAYS = 7;
constexpr double DAY_SECONDS = 86400;

int weekdayOf(const QDateTime& time)
{
    return time.date().dayOfWeek() % DAYS; // Qt counts Monday 1 to Sunday 7
}

double secondsOfDay(const QDateTime& time)
{
    const QTime clock = time.time();
    return clock.hour() * 3600 + clock.minute() * 60 + clock.second();
}

void sortByStart(WorkDay& day)
{
    std::sort(day.begin(), day.end(), [](const WorkSpan& a, const WorkSpan& b) { return a.from < b.from; });
}

WorkTable tableOf(const QJsonArray& week)
{
    WorkTable table(DAYS);
    for (int day = 0; day < DAYS; ++day) {
        const QJsonObject entry = week.at(day).toObject();
        if (!Loose::isTruthy(entry[QStringLiteral("isWorking")]))
            continue;
        const double from = common::DateTime::timeInSeconds(Loose::toText(entry[QStringLiteral("from")]));
        const double to = common::DateTime::timeInSeconds(Loose::toText(entry[QStringLiteral("to")]));
        if (to > from) {
            table[day].append({from, to});
            continue;
        }
        // The hours run past midnight: the rest belongs to the morning of the next day.
        table[day].append({from, DAY_SECONDS});
        if (to > 0)
            table[(day + 1) % DAYS].append({0, to});
    }
    for (WorkDay& day : table)
        sortByStart(day);
    return table;
}

// Overlapping and touching spans of a day sorted by start become one.
WorkDay unionOf(WorkDay spans)
{
    sortByStart(spans);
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
    if (table.size() != DAYS)
        return false;
    const double seconds = secondsOfDay(time);
    const WorkDay& day = table.at(weekdayOf(time));
    return std::any_of(day.begin(), day.end(),
                       [seconds](const WorkSpan& span) { return span.contains(seconds); });
}

} // namespace

WorkTable PlaceWorkTimes::getWorktimeFor(const QString& pointId)
{
    QHash<QString, WorkTable>& cache = PlaceStore::instance().worktimes;
    const auto cached = cache.constFind(pointId);
    if (cached != cache.constEnd())
        return *cached;
    const QJsonArray week = PlaceQueries::getPointById(pointId)[QStringLiteral("worktime")].toArray();
    if (week.size() != DAYS)
        return {};
    return *cache.insert(pointId, tableOf(week));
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
    if (local.date() < now.date() || (local.date() == now.date() && secondsOfDay(local) < secondsOfDay(now)))
        return false;
    return isOpen(getPlaceWorkTime(), local);
}

} // namespace app
