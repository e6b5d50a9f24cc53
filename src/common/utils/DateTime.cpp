/*
 * Converts between timestamp texts and instants, formats dates in the current locale and splits
 * durations into countdown parts. Reading goes through readUtcMs, which computes the instant with
 * its own calendar arithmetic, so out-of-range fields carry over instead of being refused. A text
 * that cannot be read comes back as an empty optional, which each caller turns into its own
 * fallback: an invalid date, NaN or 0.
 */
#include "common/utils/DateTime.h"

#include "common/utils/Loose.h"
#include "common/utils/mMath.h"
#include "common/utils/managers/LocaleManager.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <optional>

namespace common {

namespace {

constexpr qint32 MS_PER_MINUTE = 60'000;
constexpr qint32 MS_PER_HOUR = 3'600'000;
constexpr qint32 MS_PER_DAY = 86'400'000;
// The instants a date can hold: 100 000 000 days either side of the epoch.
constexpr double MAX_MS = 8.64e15;

QString timestamp(QDate date, QTime time)
{
    return QString::number(date.year()) + u'-' + DateTime::toString(date.month()) + u'-' +
           DateTime::toString(date.day()) + u' ' + DateTime::toString(time.hour()) + u':' +
           DateTime::toString(time.minute()) + u':' + DateTime::toString(time.second());
}

// Three numbers joined by the separator ("2016-03-05", "09:07:03").
std::optional<std::array<double, 3>> readFields(const QString& text, QChar separator)
{
    const QStringList pieces = text.split(separator);
    // A leading minus adds an empty piece, so a negative year is refused here.
    if (pieces.size() != 3)
        return std::nullopt;
    // Doubles, so the multiplications that follow cannot overflow 32 bits.
    std::array<double, 3> fields{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        fields[i] = pieces[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return fields;
}

double floorDiv(double value, double divisor)
{
    // Rounds down for negative values too: -1 / 12 gives -1, where integer division would give 0.
    // Month 0 and instants before 1970 depend on it.
    return std::floor(value / divisor);
}

// Days since 1970-01-01 of a proleptic Gregorian date; any month and day carry over.
double daysFromCivil(double year, double month, double day)
{
    // The year has to be adjusted first, as the next line changes the month. Month 14 of 2016
    // becomes month 2 of 2017, month 0 becomes month 12 of 2015.
    year += floorDiv(month - 1, 12);
    month -= floorDiv(month - 1, 12) * 12;
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    if (month <= 2)
        year -= 1;
    const double era = floorDiv(year, 400);
    const double yearOfEra = year - era * 400;
    // Whole days before the month, counted from 1 March: 0 for March, 31 for April, 306 for
    // January.
    const double dayOfYear = std::floor((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5) + day - 1;
    const double dayOfEra =
        yearOfEra * 365 + std::floor(yearOfEra / 4) - std::floor(yearOfEra / 100) + dayOfYear;
    // An era is 400 years or 146097 days. For 1970-01-01 the era is 4, the year of the era 369 and
    // the day of the era 135080; 584388 + 135080 - 719468 gives 0.
    return era * 146097 + dayOfEra - 719468;
}

// The zero date is not special here: it carries over to an instant long before the epoch, so
// callers that mean "no date" must ask isZeroDate first. Anything after a second space is ignored.
std::optional<double> readUtcMs(const QString& text)
{
    const QStringList parts = text.split(u' ');
    if (parts.size() < 2)
        return std::nullopt;
    const auto date = readFields(parts[0], u'-');
    const auto time = readFields(parts[1], u':');
    if (!date || !time)
        return std::nullopt;
    const double days = daysFromCivil((*date)[0], (*date)[1], (*date)[2]);
    const double ms = (((days * 24 + (*time)[0]) * 60 + (*time)[1]) * 60 + (*time)[2]) * 1000;
    // This limit also keeps the later cast to qint64 in range.
    if (std::abs(ms) > MAX_MS)
        return std::nullopt;
    return ms;
}

QLocale currentLocale()
{
    // Built on each call, so a change of language shows in the next text.
    return QLocale(LocaleManager::locale());
}

} // namespace

QString DateTime::toString(qint32 value)
{
    return value < 10 ? u'0' + QString::number(value) : QString::number(value);
}

QString DateTime::getUtcTimestampFromDate(const QDateTime& date)
{
    if (!date.isValid())
        return ZERO_DATE;
    const QDateTime utc = date.toUTC();
    return timestamp(utc.date(), utc.time());
}

QString DateTime::getTimestamp(const QDateTime& date)
{
    if (!date.isValid())
        return ZERO_DATE;
    const QDateTime local = date.toLocalTime();
    return timestamp(local.date(), local.time());
}

bool DateTime::isZeroDate(const QString& text)
{
    return text.isEmpty() || text == ZERO_DATE;
}

QDateTime DateTime::getDateFromUTCTimeStamp(const QString& timestamp)
{
    const std::optional<double> ms = readUtcMs(timestamp);
    return ms ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*ms), Qt::UTC) : QDateTime();
}

double DateTime::getUtcMsFromUtcTimestamp(const QString& timestamp)
{
    return readUtcMs(timestamp).value_or(qQNaN());
}

qint32 DateTime::getTotalTodayUtcMinutesFromTimestamp(const QString& timestamp)
{
    const std::optional<double> ms = readUtcMs(timestamp);
    if (!ms)
        return 0;
    // Rounding the day down keeps the rest positive before 1970: -60000 ms gives 86340000 ms into
    // the day, which is minute 1439.
    const double dayMs = *ms - floorDiv(*ms, MS_PER_DAY) * MS_PER_DAY;
    return Loose::toInt(dayMs / MS_PER_MINUTE);
}

QString DateTime::getDateStringWithFormat(const QDateTime& date)
{
    return currentLocale().toString(date.toLocalTime(), QStringLiteral("dddd, d MMMM yyyy, H:mm"));
}

QString DateTime::getShortDateStringWithFormat(const QDateTime& date)
{
    return currentLocale().toString(date.toLocalTime(), QStringLiteral("ddd, d MMM yyyy, H:mm"));
}

QString DateTime::getDateStringFromTimeStamp(const QString& timestamp)
{
    // Only the part before the first space counts, so a bare date works too. Unlike readUtcMs,
    // QDate refuses day 32 and does not carry it over.
    const auto fields = readFields(timestamp.section(u' ', 0, 0), u'-');
    const QDate day = fields ? QDate(int((*fields)[0]), int((*fields)[1]), int((*fields)[2])) : QDate();
    if (!day.isValid())
        return QStringLiteral("");
    return currentLocale().toString(day, QStringLiteral("dd MMMM yyyy"));
}

qint32 DateTime::timeInSeconds(const QString& text, const QString& separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return 0;
    const double hours = Loose::toInt(text.left(at));
    const double minutes = Loose::toInt(text.mid(at + separator.size()));
    return Loose::toInt(hours * 3600 + minutes * 60);
}

QStringList DateTime::localeWeekdayNames()
{
    static QString cachedFor;
    static QStringList names;
    // The names are rebuilt only when the locale differs from the one they were made for.
    if (names.isEmpty() || cachedFor != LocaleManager::locale()) {
        cachedFor = LocaleManager::locale();
        const QLocale locale(cachedFor);
        // Qt numbers the days from Monday 1 to Sunday 7, so Sunday is put in front and the loop
        // stops before it.
        names = {locale.dayName(Qt::Sunday, QLocale::ShortFormat)};
        for (int day = Qt::Monday; day < Qt::Sunday; ++day)
            names << locale.dayName(day, QLocale::ShortFormat);
    }
    return names;
}

qint32 DateTime::getSecondsFromSeconds(double seconds)
{
    return mMath::mod(seconds, 60);
}

qint32 DateTime::getMinutesFromSeconds(double seconds)
{
    // 3725 seconds are 62 whole minutes, which leaves 2 beside the full hour.
    return seconds < 0 ? 0 : mMath::mod(Loose::toInt(seconds / 60), 60);
}

qint32 DateTime::getHoursFromSeconds(double seconds, bool withoutDays)
{
    // 90000 seconds give 25 hours, or 1 when the days are shown separately.
    const qint32 hours = seconds < 0 ? 0 : Loose::toInt(seconds / 3600);
    return withoutDays ? mMath::mod(hours, 24) : hours;
}

qint32 DateTime::getDaysFromSeconds(double seconds)
{
    return seconds < 0 ? 0 : Loose::toInt(seconds / 86400);
}

qint32 DateTime::getMinutesFromMinutes(double minutes)
{
    return mMath::mod(minutes, 60);
}

qint32 DateTime::getHoursFromMinutes(double minutes, bool withoutDays)
{
    const qint32 hours = minutes < 0 ? 0 : Loose::toInt(minutes / 60);
    return withoutDays ? mMath::mod(hours, 24) : hours;
}

qint32 DateTime::getDaysCountFromMs(double ms)
{
    // Together with the two methods below, 93784000 ms splits into 1 day, 2 hours (from a rest of
    // 7384000 ms) and 4 seconds (from a rest of 4000 ms).
    return Loose::toInt(ms / MS_PER_DAY);
}

qint32 DateTime::getHoursCountFromMs(double ms)
{
    return Loose::toInt(mMath::mod(ms, MS_PER_DAY) / double(MS_PER_HOUR));
}

qint32 DateTime::getSecondsFromMs(double ms)
{
    return Loose::toInt(mMath::mod(ms, MS_PER_MINUTE) / 1000.0);
}

} // namespace common
