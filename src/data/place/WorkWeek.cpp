/*
 * Builds a week of opening spans from day entries and checks a moment against it. Spans are
 * half-open, so a place open until 18:00 is closed at 18:00 exactly.
 */
#include "data/place/WorkWeek.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"

#include <QJsonObject>

#include <algorithm>

namespace app {

using common::Loose;

WorkTable WorkWeek::tableOf(const QJsonArray& entries)
{
    WorkTable table(DAYS);
    for (int day = 0; day < DAYS; ++day) {
        const QJsonObject entry = entries.at(day).toObject();
        if (!Loose::isTruthy(entry[QStringLiteral("isWorking")]))
            continue;
        const double from = common::DateTime::timeInSeconds(Loose::toText(entry[QStringLiteral("from")]));
        const double to = common::DateTime::timeInSeconds(Loose::toText(entry[QStringLiteral("to")]));
        // With 10:00 to 02:00, "to" is 7200 and "from" 36000, so the day gets 36000-86400 and the
        // next day 0-7200. Equal times give a span that runs on to the same time next day.
        if (to > from) {
            table[day].append({from, to});
            continue;
        }
        // The hours run past midnight: the rest belongs to the morning of the next day.
        table[day].append({from, DAY_SECONDS});
        // Closing at 00:00 leaves nothing to carry over. The remainder wraps Saturday, 6, to
        // Sunday, 0.
        if (to > 0)
            table[(day + 1) % DAYS].append({0, to});
    }
    // Sorting waits until all days are read, because a carried-over morning span may be appended
    // after the day's own span, as happens on Sunday.
    for (WorkDay& day : table)
        sortByStart(day);
    return table;
}

bool WorkWeek::isOpen(const WorkTable& table, int weekday, double seconds)
{
    if (table.size() != DAYS || weekday < 0 || weekday >= DAYS)
        return false;
    const WorkDay& day = table.at(weekday);
    return std::any_of(day.begin(), day.end(),
                       [seconds](const WorkSpan& span) { return span.contains(seconds); });
}

void WorkWeek::sortByStart(WorkDay& day)
{
    std::sort(day.begin(), day.end(), [](const WorkSpan& a, const WorkSpan& b) { return a.from < b.from; });
}

} // namespace app
