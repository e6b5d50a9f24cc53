#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace common {

// Dates as the server and the app exchange them: timestamp texts "YYYY-MM-DD HH:MM:SS"
// (UTC unless said), the zero date for no date, the parts of countdowns, localized
// dates in the current locale and work times "HH:MM".
class DateTime
{
public:
    DateTime() = delete;

    static inline const QString ZERO_DATE = QStringLiteral("0000-00-00 00:00:00");

    // Two digits below 10 ("07", "00", and "0-5" for -5), else the plain number.
    static QString toString(qint32 value);

    // The timestamp of the date's UTC fields; an invalid date gives the zero date.
    static QString getUtcTimestampFromDate(const QDateTime& date);
    // The timestamp of the date's local fields; an invalid date gives the zero date.
    static QString getTimestamp(const QDateTime& date);
    // True for a null or empty text and for exactly the zero date.
    static bool isZeroDate(const QString& text);

    // The instant whose UTC calendar shows the fields of the text; out-of-range fields
    // carry over (day 32 of January is 1 February). A malformed text gives an invalid date.
    static QDateTime getDateFromUTCTimeStamp(const QString& timestamp);
    // That instant in milliseconds since the epoch; NaN for a malformed text.
    static double getUtcMsFromUtcTimestamp(const QString& timestamp);
    // UTC hours * 60 + minutes of that instant; 0 for a malformed text.
    static qint32 getTotalTodayUtcMinutesFromTimestamp(const QString& timestamp);

    // "EEEE, d MMMM yyyy, H:mm" in local time and the current locale.
    static QString getDateStringWithFormat(const QDateTime& date);
    // The same with the weekday's and the month's short names: "Wed, 30 Dec 2026, 10:53".
    static QString getShortDateStringWithFormat(const QDateTime& date);
    // The day of the text's date part as written ("05 March 2016", in Russian with the
    // month in the genitive); "" when that part is not a calendar date.
    static QString getDateStringFromTimeStamp(const QString& timestamp);

    // Seconds since midnight of hours and minutes ("09:30" gives 34200); 0 without the separator.
    static qint32 timeInSeconds(const QString& text, const QString& separator = QStringLiteral(":"));

    // The short weekday names of the current locale, Sunday first.
    static QStringList localeWeekdayNames();

    // Countdown parts. For negative values the remainders give the value cut toward
    // zero and the whole minutes, hours and days give 0.
    static qint32 getSecondsFromSeconds(double seconds);
    static qint32 getMinutesFromSeconds(double seconds);
    static qint32 getHoursFromSeconds(double seconds, bool withoutDays = false);
    static qint32 getDaysFromSeconds(double seconds);
    static qint32 getMinutesFromMinutes(double minutes);
    static qint32 getHoursFromMinutes(double minutes, bool withoutDays = false);
    static qint32 getDaysCountFromMs(double ms);
    static qint32 getHoursCountFromMs(double ms);
    static qint32 getSecondsFromMs(double ms);
};

} // namespace common
