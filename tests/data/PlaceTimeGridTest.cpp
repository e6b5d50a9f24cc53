/*
 * Checks the two steps that decide which order times can be booked. Place::getOrderBusyTime turns
 * busy periods into a map keyed by the minute of the day at which a busy slot ends.
 * Place::isOrderTimeEnabledForInterval then looks up slot ends in such a map and also refuses
 * times already past, which is why that test fixes the clock first.
 */
#include "data/MenuFixture.h"

#include <QJsonArray>

#include <algorithm>

using app::Place;

namespace {

QJsonObject period(const char* from, const char* to)
{
    return {{"from", from}, {"to", to}};
}

// Sorting makes the comparison independent of the map's own order. Descending order follows the
// way the marks run, from the end of a period back to its start.
QList<int> keysOf(const app::BusyMap& busy)
{
    QList<int> keys = busy.keys();
    std::sort(keys.begin(), keys.end(), std::greater<int>());
    return keys;
}

class PlaceTimeGrid : public fixtures::MenuTest
{
};

TEST_F(PlaceTimeGrid, MarksTheSlotEndsOfBusyPeriods)
{
    struct Case
    {
        const char* name;
        QJsonArray periods;
        int slot;
        QList<int> keys;
    };
    // Marks step back from the end of the period and stop before its start. From 10:00 to 11:00
    // with 15 minutes they are 660, 645, 630 and 615, but not 600. With 20 minutes and an end at
    // 10:50 they are 650, 630 and 610. A period across midnight or with an unreadable time marks
    // nothing, and a slot length of 0 marks only the end.
    const Case cases[] = {
        {"15-minute slots", {period("2026-03-11 10:00:00", "2026-03-11 11:00:00")}, 15, {660, 645, 630, 615}},
        {"20-minute slots", {period("2026-03-11 10:00:00", "2026-03-11 10:50:00")}, 20, {650, 630, 610}},
        {"past midnight", {period("2026-03-11 23:30:00", "2026-03-12 00:30:00")}, 15, {}},
        {"without seconds", {period("2026-03-11 10:00", "2026-03-11 11:00:00")}, 15, {}},
        {"not a text", {QJsonObject{{"from", 1}, {"to", "2026-03-11 11:00:00"}}}, 15, {}},
        {"no slot length", {period("2026-03-11 10:00:00", "2026-03-11 11:00:00")}, 0, {660}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(keysOf(Place::getOrderBusyTime(row.periods, row.slot)), row.keys) << row.name;

    // The first period marks 630 and 615, the second 645 and 630. They share 630, which keeps the
    // record of the second; 615 still belongs to the first.
    const app::BusyMap busy = Place::getOrderBusyTime({period("2026-03-11 10:00:00", "2026-03-11 10:30:00"),
                                                       period("2026-03-11 10:15:00", "2026-03-11 10:45:00")},
                                                      15);
    EXPECT_EQ(busy[630].toTimestampTime, "10:45") << "a later period wins a shared minute";
    EXPECT_EQ(busy[615].fromMinutes, 600);
    EXPECT_EQ(busy[615].fromTimestamp, "2026-03-11 10:00:00");
}

TEST_F(PlaceTimeGrid, ASlotIsBookableWhileFreeAndNotPast)
{
    // The clock stands at 10:00, minute 600. A slot starting at 600 is still allowed, one starting
    // at 599 is past today but not tomorrow.
    setNow(QDateTime(QDate(2026, 3, 11), QTime(10, 0), Qt::UTC));
    const QDate today(2026, 3, 11);
    const app::BusyMap none;
    EXPECT_TRUE(Place::isOrderTimeEnabledForInterval(600, 615, 15, 1, none, today));
    EXPECT_FALSE(Place::isOrderTimeEnabledForInterval(599, 614, 15, 1, none, today));
    EXPECT_TRUE(Place::isOrderTimeEnabledForInterval(599, 614, 15, 1, none, today.addDays(1)))
        << "an early slot of tomorrow lies ahead";
    EXPECT_FALSE(Place::isOrderTimeEnabledForInterval(900, 915, 15, 1, none, today.addDays(-1)));

    struct Case
    {
        int busyEnd;
        bool bookable;
    };
    // Three slots of 15 minutes are checked back from the end at 720: 720, 705 and 690. A mark at
    // 675 lies outside them, so the time stays bookable. With a count of 0 no mark is looked at.
    for (const Case& row : {Case{720, false}, Case{705, false}, Case{690, false}, Case{675, true}}) {
        const app::BusyMap busy{{row.busyEnd, app::BusyRecord()}};
        EXPECT_EQ(Place::isOrderTimeEnabledForInterval(675, 720, 15, 3, busy, today), row.bookable)
            << row.busyEnd;
        EXPECT_TRUE(Place::isOrderTimeEnabledForInterval(675, 720, 15, 0, busy, today)) << "nothing to cook";
    }
    EXPECT_EQ(Place::maxOrderDays, 3);
}

} // namespace
