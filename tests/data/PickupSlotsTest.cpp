/*
 * Checks how PickupSlots turns a grid of days, written in UTC, into the pickup slots and rows of a
 * local day page. Work intervals are cut into slots, each slot is named and placed by its local
 * end, and its availability depends on the clock, the busy spans and the cooking load. Other tests
 * cover moving work past local midnight to the next day, the span that gets booked, and the
 * recheck of that span against a grid. The time zone and the clock are process-wide, so a test
 * sets the zone first and the clock after it.
 */
#include "data/PickupSlots.h"
#include "data/MenuFixture.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <ctime>

using app::PickupSlot;
using app::PickupSlotRow;
using app::PickupSlots;

namespace {

const QDate D(2026, 3, 10);

// Grid times are plain UTC texts such as "2026-03-10 10:00:00", with no zone mark in them.
QString at(const QDate& date, const QString& time)
{
    return date.toString(Qt::ISODate) + ' ' + time + ":00";
}

QJsonObject span(const QDate& date, const QString& from, const QString& to)
{
    return {{"from", at(date, from)}, {"to", at(date, to)}};
}

QJsonObject gridDay(const QDate& date, const QJsonValue& interval, const QJsonArray& work,
                    const QJsonArray& busy = {})
{
    QJsonObject day{{"date", date.toString(Qt::ISODate)},
                    {"name", date.toString("ddd")},
                    {"workTime", work},
                    {"isBusy", busy}};
    // An undefined interval leaves the key out altogether, which lets a test build a day with no
    // slot length.
    if (!interval.isUndefined())
        day["interval"] = interval;
    return day;
}

QStringList namesOf(const QList<PickupSlot>& offered)
{
    QStringList names;
    for (const PickupSlot& slot : offered)
        names.append(slot.name);
    return names;
}

QList<bool> availabilityOf(const QList<PickupSlot>& offered)
{
    QList<bool> enabled;
    for (const PickupSlot& slot : offered)
        enabled.append(slot.isEnabled);
    return enabled;
}

// The device in a time zone, its clock at a UTC moment; the offset is taken as the app starts.
class PickupSlotsTest : public fixtures::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        inZone("Europe/Moscow");
        nowUtc(D, "09:00");
    }

    void TearDown() override
    {
        MenuTest::TearDown();
        // The zone belongs to the whole process, so it is cleared for the tests that follow; tzset
        // makes the C library read the change.
        qunsetenv("TZ");
        tzset();
    }

    static void inZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

    // Call inZone before this: both the conversion to local time and the offset taken by init
    // depend on the zone. The reset comes first because it would otherwise undo the clock set
    // here.
    static void nowUtc(const QDate& date, const QString& time)
    {
        app::App::reset();
        setNow(QDateTime(date, QTime::fromString(time, "HH:mm"), Qt::UTC).toLocalTime());
        app::App::init(QStringLiteral("pickup-slots.json"));
    }

    // A load of 1 means that a slot takes up only itself.
    static QList<PickupSlot> slotsOf(const QJsonObject& day, int load = 1, bool withUnavailable = true)
    {
        return PickupSlots::slotsOf(day, load, PickupSlots::busyOf(day), withUnavailable);
    }
};

TEST_F(PickupSlotsTest, SlotsAreNamedByTheirLocalEndGroupedByLocalHourAndSayHowSoonTheyStart)
{
    ASSERT_EQ(app::App::timeZoneOffset(), -180);
    // Moscow is three hours ahead, so the slot from 10:00 to 10:30 UTC is named 13:30 after its
    // local end. The interval has room for four slots, but the one ending right at 12:00 is not
    // offered. The clock stands at 09:00 UTC, so the first slot starts in exactly an hour and says
    // so, while the second is an hour and a half away and says nothing.
    const QList<PickupSlot> offered = slotsOf(gridDay(D, 30, {span(D, "10:00", "12:00")}));

    EXPECT_EQ(namesOf(offered), (QStringList{"в 13:30", "в 14:00", "в 14:30"}));
    ASSERT_EQ(offered.size(), 3);
    EXPECT_EQ(offered[0].from, QDateTime(D, QTime(10, 0), Qt::UTC));
    EXPECT_EQ(offered[2].to, QDateTime(D, QTime(11, 30), Qt::UTC)) << "none ends at the interval's end";
    EXPECT_EQ(availabilityOf(offered), (QList<bool>{true, true, true}));
    EXPECT_EQ(offered[0].comment, "через 1ч");
    EXPECT_EQ(offered[1].comment, "");
    EXPECT_EQ(offered[2].comment, "");

    // The local end also picks the row: 13:30 falls in hour 13 by itself, and 14:00 opens hour 14
    // rather than closing hour 13.
    const QList<PickupSlotRow> rows = PickupSlots::rowsOf(offered);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].type, PickupSlotRow::TYPE_TOP);
    EXPECT_EQ(namesOf(rows[0].items), QStringList{"в 13:30"});
    EXPECT_EQ(rows[0].slotAt(1), nullptr) << "the other two positions are fillers";
    EXPECT_EQ(rows[1].type, PickupSlotRow::TYPE_TOP);
    EXPECT_EQ(namesOf(rows[1].items), (QStringList{"в 14:00", "в 14:30"}));
}

TEST_F(PickupSlotsTest, AnHourOfMoreThanThreeSlotsGoesOnInPlainRows)
{
    const QList<PickupSlotRow> rows =
        PickupSlots::rowsOf(slotsOf(gridDay(D, 10, {span(D, "10:00", "11:00")})));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].type, PickupSlotRow::TYPE_TOP);
    EXPECT_EQ(namesOf(rows[0].items), (QStringList{"в 13:10", "в 13:20", "в 13:30"}));
    EXPECT_EQ(rows[1].type, PickupSlotRow::TYPE_ROW);
    EXPECT_EQ(namesOf(rows[1].items), (QStringList{"в 13:40", "в 13:50"}));
}

TEST_F(PickupSlotsTest, ASlotIsUnavailableOnceItsStartPassedOrWhenOneOfTheSlotsItTakesIsBusy)
{
    struct Case
    {
        const char* now;
        QJsonArray busy;
        int load;
        QList<bool> expected; // the slots ending 10:30, 11:00 and 11:30 UTC
    };
    const QJsonArray busyAtEleven{span(D, "10:30", "11:00")};
    // At 10:07 the slot that began at 10:00 is gone although it ends later. With a load of 2 a
    // slot also takes the one before it, so the slot ending 11:30 covers 10:30 to 11:30 and runs
    // into the busy half hour; with a load of 1 it covers only its own time and stays available. A
    // load of 0 takes no slot at all, so the busy span blocks nothing.
    const QList<Case> cases{
        {"10:07", {}, 1, {false, true, true}},
        {"09:00", busyAtEleven, 2, {true, false, false}},
        {"09:00", busyAtEleven, 1, {true, false, true}},
        {"09:00", busyAtEleven, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        nowUtc(D, c.now);
        const QJsonObject day = gridDay(D, 30, {span(D, "10:00", "12:00")}, c.busy);
        EXPECT_EQ(availabilityOf(slotsOf(day, c.load)), c.expected) << c.now << " load " << c.load;
    }

    nowUtc(D, "10:07");
    const QJsonObject day = gridDay(D, 30, {span(D, "10:00", "12:00")});
    EXPECT_EQ(namesOf(slotsOf(day, 1, false)), (QStringList{"в 14:00", "в 14:30"}))
        << "only the available ones when the list is limited to them";
    const QList<PickupSlotRow> rows = PickupSlots::rowsOf(slotsOf(day));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(namesOf(rows[0].items), QStringList{"в 13:30"}) << "the passed slot keeps its row";
    EXPECT_EQ(rows[0].items[0].comment, "");
}

TEST_F(PickupSlotsTest, ALaterDaysSlotsAreMeasuredAgainstNowByTheirDate)
{
    const QDate E = D.addDays(1);
    nowUtc(D, "12:00");
    // The slots start at 08:00, an earlier time of day than the clock's 12:00, yet they are ahead
    // because their date is tomorrow.
    const QList<PickupSlot> offered = slotsOf(gridDay(E, 30, {span(E, "08:00", "10:00")}));
    EXPECT_EQ(availabilityOf(offered), (QList<bool>{true, true, true}));
    for (const PickupSlot& slot : offered)
        EXPECT_EQ(slot.comment, "") << slot.name.toStdString();

    nowUtc(D, "23:30");
    // The wait is counted across midnight: from 23:30 it is 30 minutes to 00:00 and an hour to
    // 00:30.
    const QList<PickupSlot> afterMidnight = slotsOf(gridDay(E, 30, {span(E, "00:00", "01:30")}));
    ASSERT_EQ(afterMidnight.size(), 2);
    EXPECT_EQ(afterMidnight[0].comment, "через 30мин");
    EXPECT_EQ(afterMidnight[1].comment, "через 1ч");
}

TEST_F(PickupSlotsTest, AWorkIntervalEndingAfterLocalMidnightCarriesItsLastPieceToTheNextDay)
{
    const QDate E = D.addDays(1);
    // Local midnight is 21:00 UTC here, so the first day's work is cut there. It keeps 06:00 to
    // 20:59, whose last slot ends at 20:30 UTC, or 23:30 local time. The rest, 21:00 to 23:00,
    // goes to the next day and gives the slots ending at 00:30, 01:00 and 01:30.
    const QJsonArray grid{gridDay(D, 30, {span(D, "06:00", "23:00")}),
                          gridDay(E, 30, {span(E, "06:00", "08:00")})};
    const QJsonArray rebucketed = PickupSlots::rebucketed(grid);

    const QJsonObject d = rebucketed[0].toObject();
    EXPECT_EQ(d["workTime"].toArray(), QJsonArray{span(D, "06:00", "20:59")});
    const QList<PickupSlot> onD = slotsOf(d);
    ASSERT_FALSE(onD.isEmpty());
    EXPECT_EQ(onD.last().name, "в 23:30");

    const QJsonObject e = rebucketed[1].toObject();
    EXPECT_EQ(e["workTime"].toArray(), (QJsonArray{span(D, "21:00", "23:00"), span(E, "06:00", "08:00")}))
        << "the carried piece first";
    const QStringList onE = namesOf(slotsOf(e));
    EXPECT_EQ(onE.mid(0, 3), (QStringList{"в 00:30", "в 01:00", "в 01:30"}));
    EXPECT_EQ(PickupSlots::rowsOf(slotsOf(e)).first().type, PickupSlotRow::TYPE_TOP);

    // With no following day in the grid the late piece is dropped, and no day is added to hold it.
    const QJsonArray alone = PickupSlots::rebucketed({grid[0]});
    EXPECT_EQ(alone.size(), 1);
    EXPECT_EQ(alone[0]["workTime"].toArray(), QJsonArray{span(D, "06:00", "20:59")})
        << "no day for the piece";
    EXPECT_TRUE(slotsOf(gridDay(E, 30, {span(D, "10:00", "12:00")})).isEmpty())
        << "a slot of another local date is on no page";
}

TEST_F(PickupSlotsTest, WestOfUtcEarlySlotsReadAsTheirLocalTime)
{
    // The sign in these zone names is reversed: Etc/GMT+5 is five hours behind UTC, and the offset
    // is therefore positive.
    inZone("Etc/GMT+5");
    nowUtc(D, "01:00");
    ASSERT_EQ(app::App::timeZoneOffset(), 300);
    // A slot ending at 02:30 UTC ends at 21:30 on the day before, so it is left out; the first to
    // end on this local date ends at 05:00 UTC, which reads 00:00.
    const QJsonObject day = gridDay(D, 30, {span(D, "02:00", "06:00"), span(D, "14:00", "16:00")});
    const QList<PickupSlot> offered = slotsOf(day);
    EXPECT_EQ(namesOf(offered), (QStringList{"в 00:00", "в 00:30", "в 09:30", "в 10:00", "в 10:30"}))
        << "the slots that end on the local day before are on no page of this one";
    static const QRegularExpression plain(QStringLiteral("^в \\d\\d:\\d\\d$"));
    for (const PickupSlot& slot : offered)
        EXPECT_TRUE(plain.match(slot.name).hasMatch()) << slot.name.toStdString();
    EXPECT_EQ(PickupSlots::rowsOf(offered).first().items.first().localHour, 0);
}

TEST_F(PickupSlotsTest, TheBookedSpanEndsWithTheSlotAndStartsTheCookingLoadEarlier)
{
    struct Case
    {
        QTime end;
        int load;
        QString from;
        QString to;
    };
    // The start is the end minus load times 15 minutes: a load of 3 goes back 45 minutes, from
    // 12:30 to 11:45, or from 00:30 into the day before. A load of 0 gives an empty span.
    const QList<Case> cases{
        {QTime(12, 30), 3, at(D, "11:45"), at(D, "12:30")},
        {QTime(0, 30), 3, at(D.addDays(-1), "23:45"), at(D, "00:30")},
        {QTime(12, 30), 0, at(D, "12:30"), at(D, "12:30")},
    };
    for (const Case& c : cases) {
        PickupSlot slot;
        slot.to = QDateTime(D, c.end, Qt::UTC);
        slot.from = slot.to.addSecs(-15 * 60);
        const PickupSlots::Span booked = PickupSlots::spanOf(slot, c.load, 15);
        EXPECT_EQ(booked.from, c.from) << c.end.toString().toStdString() << " load " << c.load;
        EXPECT_EQ(booked.to, c.to);
    }
}

TEST_F(PickupSlotsTest, ADayWithoutAPositiveWholeSlotLengthOffersNoSlots)
{
    for (const QJsonValue& interval : {QJsonValue(0), QJsonValue(QJsonValue::Undefined), QJsonValue(-15),
                                       QJsonValue(15.5), QJsonValue("soon")}) {
        // The busy span matters here, because slotsOf also runs busyOf on the day, which has to
        // cope with a length of 0 too.
        const QJsonObject day =
            gridDay(D, interval, {span(D, "10:00", "12:00")}, {span(D, "10:30", "11:00")});
        EXPECT_EQ(PickupSlots::intervalOf(day), 0);
        EXPECT_TRUE(slotsOf(day).isEmpty());
    }
    EXPECT_EQ(PickupSlots::intervalOf(gridDay(D, "30", {})), 30) << "a number in a text is read";
}

TEST_F(PickupSlotsTest, ARecheckFindsTheSpanFreeOnlyOnItsDayWhileNeitherPassedNorBusy)
{
    const QDate E = D.addDays(1);
    const QJsonArray grid{gridDay(D, 15, {span(D, "10:00", "14:00")}, {span(D, "12:00", "12:15")}),
                          gridDay(E, 15, {span(E, "00:00", "14:00")}), gridDay(D.addDays(2), 0, {})};
    struct Case
    {
        const char* now;
        PickupSlots::Span booked;
        int load;
        bool free;
    };
    // A load of 3 ending at 12:30 takes the slots ending 12:00, 12:15 and 12:30, and the middle
    // one is busy. The single slot from 12:15 only touches the busy span's end, so it is free.
    // Empty texts name no day and count as not free.
    const QList<Case> cases{
        {"09:00", {at(D, "11:45"), at(D, "12:30")}, 3, false}, // 12:15 is busy
        {"09:00", {at(D, "12:15"), at(D, "12:30")}, 1, true},
        {"11:50", {at(D, "11:45"), at(D, "12:00")}, 1, false}, // started
        {"11:50", {at(E, "11:45"), at(E, "12:00")}, 1, true},  // tomorrow at an earlier minute
        {"11:50", {at(D, "23:45"), at(E, "00:30")}, 3, true},  // begins the evening before
        {"09:00", {at(D.addDays(2), "10:00"), at(D.addDays(2), "10:15")}, 1, false}, // no slot length
        {"09:00", {at(D.addDays(5), "10:00"), at(D.addDays(5), "10:15")}, 1, false}, // the day is gone
        {"09:00", {"", ""}, 1, false},
    };
    for (const Case& c : cases) {
        nowUtc(D, c.now);
        EXPECT_EQ(PickupSlots::isSpanFree(grid, c.booked, c.load), c.free)
            << c.now << ' ' << c.booked.from.toStdString() << " - " << c.booked.to.toStdString();
    }
    // The start decides: 23:45 has passed although the span's end, 00:30, is still ahead.
    nowUtc(E, "00:00");
    EXPECT_FALSE(PickupSlots::isSpanFree(grid, {at(D, "23:45"), at(E, "00:30")}, 3)) << "began yesterday";
}

TEST_F(PickupSlotsTest, ARecheckLooksTheSpanUpOnTheDayPageThatListedItByItsLocalEnd)
{
    const QDate E = D.addDays(1);
    struct Zone
    {
        const char* name;
        int hours; // east of UTC
    };
    for (const Zone& zone : {Zone{"Europe/Moscow", 3}, Zone{"Etc/GMT-10", 10}}) {
        SCOPED_TRACE(zone.name);
        inZone(zone.name);
        // The clock stands a day earlier because the first page's slot starts on that UTC date, at
        // 21:30 for Moscow and 14:30 for the zone ten hours ahead.
        nowUtc(D.addDays(-1), "06:00");
        ASSERT_EQ(app::App::timeZoneOffset(), -60 * zone.hours);
        // The slot of a day page ending at 01:00 local time, and its busy entry, in UTC.
        const auto utc = [&zone](const QDate& local, const QString& time) {
            // The local time is written as if it were UTC and then moved back by the zone's hours:
            // 01:00 in Moscow becomes 22:00 of the day before.
            return QDateTime(local, QTime::fromString(time, "HH:mm"), Qt::UTC)
                .addSecs(-3600 * zone.hours)
                .toString("yyyy-MM-dd HH:mm:ss");
        };
        const auto slotOf = [&utc](const QDate& local) {
            return PickupSlots::Span{utc(local, "00:30"), utc(local, "01:00")};
        };
        const auto busyOf = [&slotOf](const QDate& local) {
            const PickupSlots::Span slot = slotOf(local);
            return QJsonArray{QJsonObject{{"from", slot.from}, {"to", slot.to}}};
        };
        struct Case
        {
            const char* name;
            QDate page;
            QJsonArray busyOnD;
            QJsonArray busyOnE;
            bool free;
        };
        // Both days have no work time, so the answer rests on the busy lists. Only the list of the
        // page that showed the slot counts: the same busy entry blocks the slot on its own day and
        // is ignored on the day before.
        const QList<Case> cases{
            {"the first day's, ending on the UTC day before", D, {}, {}, true},
            {"a later day's, busy on its own day", E, {}, busyOf(E), false},
            {"a later day's, busy on the day before only", E, busyOf(E), {}, true},
        };
        for (const Case& c : cases) {
            const QJsonArray grid{gridDay(D, 30, {}, c.busyOnD), gridDay(E, 30, {}, c.busyOnE)};
            EXPECT_EQ(PickupSlots::isSpanFree(grid, slotOf(c.page), 1), c.free) << c.name;
        }
    }
}

TEST_F(PickupSlotsTest, TheCookingLoadCountsTheUnitsOfProductsThatTakeCooking)
{
    loadMenu();
    // The cart entries don't say what needs cooking, so the menu has to be loaded first. Only the
    // two units of 104 count; the units of 101 and 999 and the present add nothing.
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "104"}, {"amount", 2}}));
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 3}}));
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "999"}, {"amount", 5}}));
    app::Cart::setPresent(app::CartObject(QJsonObject{{"id", "301"}, {"amount", 1}, {"isPresent", true}}));
    EXPECT_EQ(PickupSlots::cookingLoad(), 2);
}

} // namespace
