#include "common/utils/DateTime.h"

#include "common/utils/managers/LocaleManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>

using common::DateTime;
using common::LocaleManager;

namespace {

QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

class DateTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocaleManager::reset();
        mOldZone = qgetenv("TZ");
        // Nine hours ahead of UTC, without daylight saving: local and UTC days differ late in the day.
        setZone("JST-9");
    }

    void TearDown() override
    {
        LocaleManager::reset();
        setZone(mOldZone);
    }

    static void setZone(const QByteArray& zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray mOldZone;
};

} // namespace

TEST_F(DateTimeTest, WritesTwoDigitFields)
{
    const std::pair<qint32, const char*> table[] = {
        {9, "09"}, {10, "10"}, {0, "00"}, {-5, "0-5"}, {2016, "2016"}};
    for (const auto& [value, text] : table)
        EXPECT_EQ(DateTime::toString(value), text) << value;
}

TEST_F(DateTimeTest, MissingDatesAreTheZeroDate)
{
    EXPECT_EQ(DateTime::getUtcTimestampFromDate(QDateTime()), "0000-00-00 00:00:00");
    EXPECT_EQ(DateTime::getTimestamp(QDateTime()), "0000-00-00 00:00:00");
    const std::pair<QString, bool> table[] = {
        {DateTime::ZERO_DATE, true},    {"", true}, {QString(), true}, {"0000-00-00", false},
        {"2016-03-05 09:07:03", false},
    };
    for (const auto& [text, zero] : table)
        EXPECT_EQ(DateTime::isZeroDate(text), zero) << text.toStdString();
}

TEST_F(DateTimeTest, TimestampsRoundTripThroughInstants)
{
    struct Row
    {
        QDateTime instant;
        const char* text;
        qint32 minutesOfDay;
    };
    const Row table[] = {
        {utc(2016, 3, 5, 9, 7, 3), "2016-03-05 09:07:03", 547},
        {utc(1970, 1, 1), "1970-01-01 00:00:00", 0},
        {utc(1969, 12, 31, 23, 59, 59), "1969-12-31 23:59:59", 1439},
        {utc(2000, 2, 29, 23, 59, 59), "2000-02-29 23:59:59", 1439},
        {utc(812, 7, 14, 12, 0, 0), "812-07-14 12:00:00", 720},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(DateTime::getUtcTimestampFromDate(row.instant), row.text);
        EXPECT_EQ(DateTime::getDateFromUTCTimeStamp(row.text), row.instant);
        EXPECT_EQ(DateTime::getUtcMsFromUtcTimestamp(row.text), double(row.instant.toMSecsSinceEpoch()));
        EXPECT_EQ(DateTime::getTotalTodayUtcMinutesFromTimestamp(row.text), row.minutesOfDay);
    }
}

TEST_F(DateTimeTest, LocalTimestampsUseTheDeviceZone)
{
    const QDateTime lateEvening = utc(2016, 3, 5, 23, 30);
    EXPECT_EQ(DateTime::getUtcTimestampFromDate(lateEvening), "2016-03-05 23:30:00");
    EXPECT_EQ(DateTime::getTimestamp(lateEvening), "2016-03-06 08:30:00");
}

TEST_F(DateTimeTest, FieldsOutOfRangeCarryOver)
{
    const std::pair<const char*, QDateTime> table[] = {
        {"2016-01-32 00:00:00", utc(2016, 2, 1)},           {"2016-13-01 00:00:00", utc(2017, 1, 1)},
        {"2016-03-00 00:00:00", utc(2016, 2, 29)},          {"2016-03-01 24:00:00", utc(2016, 3, 2)},
        {"2016-03-01 00:90:61", utc(2016, 3, 1, 1, 31, 1)},
    };
    for (const auto& [text, instant] : table)
        EXPECT_EQ(DateTime::getDateFromUTCTimeStamp(text), instant) << text;
}

TEST_F(DateTimeTest, MalformedTimestampsGiveNoInstant)
{
    for (const char* text : {"2016-03-05", "abc", "2016-03-xx 00:00:00", "2016-03 10:00:00", ""}) {
        EXPECT_FALSE(DateTime::getDateFromUTCTimeStamp(text).isValid()) << text;
        EXPECT_TRUE(std::isnan(DateTime::getUtcMsFromUtcTimestamp(text))) << text;
        EXPECT_EQ(DateTime::getTotalTodayUtcMinutesFromTimestamp(text), 0) << text;
    }
}

TEST_F(DateTimeTest, WritesTheDayOfATimestampInTheCurrentLocale)
{
    struct Row
    {
        const char* locale;
        QString timestamp;
        QString shown;
    };
    const Row table[] = {
        {"en_US", "2016-03-05 23:30:00", "05 March 2016"},
        {"ru_RU", "2016-03-05 23:30:00", "05 марта 2016"},
        {"ru_RU", "1990-05-01 00:00:00", "01 мая 1990"},
        {"et_EE", "2016-03-05 09:00:00", "05 märts 2016"},
        {"ru_RU", "0000-00-00 00:00:00", ""},
        {"ru_RU", "2016-02-30 00:00:00", ""},
        {"ru_RU", "", ""},
        {"ru_RU", QString(), ""},
    };
    for (const Row& row : table) {
        LocaleManager::setLocale(row.locale);
        const QString shown = DateTime::getDateStringFromTimeStamp(row.timestamp);
        EXPECT_EQ(shown, row.shown) << row.locale << " " << row.timestamp.toStdString();
        EXPECT_FALSE(shown.isNull());
    }
}

TEST_F(DateTimeTest, WritesDateAndTimeInTheCurrentLocale)
{
    const QDateTime morning = utc(2016, 3, 5, 0, 5); // 9:05 in the device zone
    const std::tuple<const char*, QString, QString> table[] = {
        {"en_US", "Saturday, 5 March 2016, 9:05", "Sat, 5 Mar 2016, 9:05"},
        {"ru_RU", "суббота, 5 марта 2016, 9:05", "сб, 5 мар. 2016, 9:05"},
    };
    for (const auto& [locale, shown, brief] : table) {
        LocaleManager::setLocale(locale);
        EXPECT_EQ(DateTime::getDateStringWithFormat(morning), shown) << locale;
        EXPECT_EQ(DateTime::getShortDateStringWithFormat(morning).toStdString(), brief.toStdString())
            << locale;
    }
}

TEST_F(DateTimeTest, WeekdayNamesStartOnSundayAndFollowTheLocale)
{
    LocaleManager::setLocale("en_US");
    EXPECT_EQ(DateTime::localeWeekdayNames(), QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    LocaleManager::setLocale("ru_RU");
    EXPECT_EQ(DateTime::localeWeekdayNames(), QStringList({"вс", "пн", "вт", "ср", "чт", "пт", "сб"}));
}

TEST_F(DateTimeTest, ReadsWorkTimes)
{
    struct Row
    {
        const char* text;
        const char* separator;
        qint32 seconds;
    };
    const Row table[] = {
        {"09:30", ":", 34200},   {"24:00", ":", 86400},  {"09:30:15", ":", 32400}, {"0930", ":", 0},
        {" 9 : 5 ", ":", 32700}, {"9.5:30", ":", 34200}, {"ab:30", ":", 1800},     {"09.30", ".", 34200},
    };
    for (const Row& row : table)
        EXPECT_EQ(DateTime::timeInSeconds(row.text, row.separator), row.seconds) << row.text;
    EXPECT_EQ(DateTime::timeInSeconds("10:15"), 36900);
}

TEST_F(DateTimeTest, SplitsCountdowns)
{
    struct Row
    {
        const char* part;
        std::function<qint32(double)> split;
        double value;
        qint32 result;
    };
    const auto hoursOfDay = [](double seconds) { return DateTime::getHoursFromSeconds(seconds, true); };
    const auto hoursOfDayFromMinutes = [](double minutes) {
        return DateTime::getHoursFromMinutes(minutes, true);
    };
    const auto hours = [](double seconds) { return DateTime::getHoursFromSeconds(seconds); };
    const auto hoursFromMinutes = [](double minutes) { return DateTime::getHoursFromMinutes(minutes); };
    const Row table[] = {
        {"days", DateTime::getDaysFromSeconds, 90061.5, 1},
        {"hours of day", hoursOfDay, 90061.5, 1},
        {"hours", hours, 90061.5, 25},
        {"minutes", DateTime::getMinutesFromSeconds, 90061.5, 1},
        {"seconds", DateTime::getSecondsFromSeconds, 90061.5, 1},
        {"hours from minutes", hoursFromMinutes, 1500, 25},
        {"hours of day from minutes", hoursOfDayFromMinutes, 1500, 1},
        {"minutes from minutes", DateTime::getMinutesFromMinutes, 1500, 0},
        {"days from ms", DateTime::getDaysCountFromMs, 129'600'000, 1},
        {"hours from ms", DateTime::getHoursCountFromMs, 129'600'000, 12},
        {"seconds from ms", DateTime::getSecondsFromMs, 125'500, 5},
        {"negative seconds", DateTime::getSecondsFromSeconds, -90.5, -90},
        {"negative minutes from minutes", DateTime::getMinutesFromMinutes, -90.5, -90},
        {"negative hours from minutes", hoursFromMinutes, -90.5, 0},
        {"negative minutes", DateTime::getMinutesFromSeconds, -90.5, 0},
        {"negative hours", hours, -7200, 0},
        {"negative days", DateTime::getDaysFromSeconds, -90000, 0},
        {"negative days from ms", DateTime::getDaysCountFromMs, -7'200'000, 0},
        {"negative hours from ms", DateTime::getHoursCountFromMs, -7'200'000, -2},
        {"negative seconds from ms", DateTime::getSecondsFromMs, -7'200'000, -7200},
    };
    for (const Row& row : table)
        EXPECT_EQ(row.split(row.value), row.result) << row.part;
}
