/*
 * Checks opening hours, first for single points and then for the account as a whole. A work table
 * has one list of intervals for each weekday from Sunday, in seconds since midnight, with hours
 * past midnight cut at 86400 and continued on the next day. The account's table is the union of
 * its points' tables, and Place::isPlaceWorkingAt also compares the time with the clock.
 */
#include "data/MenuFixture.h"

using app::Place;
using app::WorkDay;
using app::WorkTable;

namespace {

// A day of the fixture's week, Sunday 8 March 2026 to Saturday 14 March.
QDateTime at(int weekday, const char* time)
{
    // Counts days from Sunday, so a weekday above 6 reaches into the following week: SUN + 7 is 15
    // March. The result is in local time, since no time zone is given.
    return QDateTime(QDate(2026, 3, 8).addDays(weekday), QTime::fromString(time, "HH:mm"));
}

// Starts at 0 for Sunday, so a value serves both as the index into a work table and as the day
// offset for at().
enum Weekday
{
    SUN,
    MON,
    TUE,
    WED,
    THU,
    FRI,
    SAT
};

class PlaceWorkTimes : public fixtures::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        loadMenu();
    }
};

TEST_F(PlaceWorkTimes, HoursPastMidnightContinueOnTheNextDay)
{
    // 72000 is 20:00 and 3600 is 01:00, so Sunday's evening is stored as 20:00 to 24:00 on Sunday
    // and 00:00 to 01:00 on Monday. Friday's hours from 18:00 to 02:00 are split in the same way.
    const WorkTable night{{{72000, 86400}}, {{0, 3600}}, {}, {}, {}, {{64800, 86400}}, {{0, 7200}}};
    EXPECT_EQ(Place::getWorktimeFor("p_night"), night);
    const WorkTable allDay{{}, {}, {{36000, 86400}}, {{0, 36000}}, {}, {}, {}};
    EXPECT_EQ(Place::getWorktimeFor("p_allday"), allDay);
    // This point exists but has no usable table, and it gives the same empty result as an unknown
    // point. Such a point counts as closed in the next test.
    EXPECT_TRUE(Place::getWorktimeFor("p_six").isEmpty());
    EXPECT_TRUE(Place::getWorktimeFor("p404").isEmpty());
}

TEST_F(PlaceWorkTimes, TellsWhetherAPointIsOpen)
{
    struct Case
    {
        const char* point;
        int weekday;
        const char* time;
        bool open;
    };
    // The opening minute belongs to the hours and the closing minute does not: p1 is open at 10:00
    // and closed at 22:00. p_night is open on Saturday at 01:00 only through the part carried over
    // from Friday.
    const Case cases[] = {
        {"p_night", SAT, "01:00", true},  {"p_night", THU, "01:00", false},
        {"p_night", FRI, "18:00", true},  {"p_night", SAT, "02:00", false},
        {"p_night", MON, "00:30", true},  {"p_night", SUN, "19:59", false},
        {"p1", MON, "09:59", false},      {"p1", MON, "10:00", true},
        {"p1", MON, "21:59", true},       {"p1", MON, "22:00", false},
        {"p1", SUN, "12:00", false},      {"p_allday", TUE, "09:59", false},
        {"p_allday", WED, "09:59", true}, {"p_allday", WED, "10:00", false},
        {"p_six", MON, "12:00", false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Place::isWorkingAt(row.point, at(row.weekday, row.time)), row.open)
            << row.point << " " << row.weekday << " " << row.time;
}

TEST_F(PlaceWorkTimes, TheAccountsHoursAreTheUnionOfItsPoints)
{
    const WorkTable courier = Place::getPlaceWorkTime(1);
    ASSERT_EQ(courier.size(), 7);
    // 32400 is 09:00 and 79200 is 22:00. p1 opens at 10:00, so the earlier start comes from
    // another point, and overlapping hours merge into one interval.
    EXPECT_EQ(courier[MON], WorkDay({{32400, 79200}}));
    EXPECT_EQ(courier[WED], WorkDay({{43200, 54000}, {64800, 72000}})) << "a gap between points stays closed";
    EXPECT_TRUE(courier[SUN].isEmpty());
    EXPECT_FALSE(Place::isWorkingAt("p1", at(MON, "09:30"))) << "the merge leaves the points' tables alone";

    const WorkTable all = Place::getPlaceWorkTime();
    // Asking without a kind takes in all points, which adds p_allday's carried-over hours until
    // 10:00 on Wednesday.
    EXPECT_EQ(all[WED], WorkDay({{0, 36000}, {43200, 54000}, {64800, 72000}}));
    EXPECT_TRUE(Place::getPlaceWorkTime(4).size() == 7);

    Place::setData(QJsonObject{{"points", QJsonArray{fixtures::menu()["points"][3]}}});
    EXPECT_TRUE(Place::getPlaceWorkTime().isEmpty()) << "no point with a seven-day table";
}

TEST_F(PlaceWorkTimes, TheAccountIsNeverOpenAtATimeAlreadyPast)
{
    setNow(at(WED, "14:00"));
    struct Case
    {
        int weekday;
        const char* time;
        bool open;
    };
    // Wednesday's hours are 00:00 to 10:00, 12:00 to 15:00 and 18:00 to 20:00. The current minute,
    // 14:00, still counts as open, and 16:00 falls into the gap. SUN + 7 is the coming Sunday,
    // open at 21:00 through p_night.
    const Case cases[] = {
        {WED, "13:00", false}, // inside the hours, but past
        {WED, "14:00", true},      {WED, "16:00", false},
        {WED, "18:30", true},      {THU, "13:00", true}, // the same hours tomorrow
        {TUE, "13:00", false},                           // yesterday
        {SUN + 7, "12:00", false}, {SUN + 7, "21:00", true},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Place::isPlaceWorkingAt(at(row.weekday, row.time)), row.open)
            << row.weekday << " " << row.time;
}

} // namespace
