/*
 * Tests the pop-up that picks a day, hour and minute on three wheels within the opening hours of
 * the order point. It opens a minute after the time it is given and greys the rows outside those
 * hours, and OK checks the time once more before it reports APPLY and closes. A refused time gives
 * a toast and leaves the pop-up open with no event. The order point in User and the current time
 * must be set before the pop-up is built.
 */
#include "controls/popups/DatePopup.h"

#include "../OrderFormKit.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/TimeSpinner.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/SpinnerList.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

#include <ctime>

namespace {

using app::DatePopup;
using app::User;

class DatePopupTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        loadAccount({}, {city(1, "city_b", {2})}, {point("b1", 1, everyDay("10:30", "20:00"))});
        User::setOrderPoint(point("b1", 1));
    }

    // Listens before the clock moves, so that kit.events holds what the pop-up sends from its
    // opening on.
    DatePopup* open(const QDateTime& start)
    {
        auto* popup = new DatePopup(start);
        kit.hear(popup);
        clock.advance(0.4);
        return popup;
    }

    static void press(DatePopup* popup, int button) { testkit::tap(popup->buttons()->buttonAt(button)); }

    testkit::HandClock clock;
};

TEST_F(DatePopupTest, GreysTheHoursAndMinutesOutsideThePointsSpan)
{
    DatePopup* popup = open(QDateTime(QDate(2025, 3, 11), QTime(10, 39)));
    app::TimeSpinner* wheels = popup->spinner();
    EXPECT_EQ(wheels->dayList()->selectedIndex(), 1);
    EXPECT_EQ(wheels->hourList()->selectedIndex(), 10);
    EXPECT_EQ(wheels->minuteList()->selectedIndex(), 40) << "a minute after the time given";
    // An hour is greyed by its full hour: 10:00 is before 10:30, so row 10 is greyed although the
    // wheel stands on it and its minutes from 30 on are open.
    EXPECT_EQ(enabledRows(wheels->hourList(), 24), range(11, 19)) << "10:00 and 20:00 lie outside";
    EXPECT_EQ(enabledRows(wheels->minuteList(), 60), range(30, 59));
    kit.stage.savePng("date-popup");
}

TEST_F(DatePopupTest, OkOnAGreyedMinuteIsRefusedAndAppliesNothing)
{
    // 10:10 opens on 10:11, before the point opens at 10:30, so OK meets a greyed minute without a
    // wheel being turned.
    DatePopup* popup = open(QDateTime(QDate(2025, 3, 11), QTime(10, 10)));
    ASSERT_FALSE(popup->spinner()->minuteList()->isItemEnabled(11));
    press(popup, 1);
    EXPECT_EQ(toasts(), QStringList{common::LocaleManager::getTranslate("TOAST_DATE_POPUP_ERROR_DATE")});
    EXPECT_TRUE(kit.events.isEmpty());
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(DatePopupTest, OkAppliesTheTimeTheWheelsShow)
{
    DatePopup* popup = open(QDateTime(QDate(2025, 3, 11), QTime(12, 0)));
    platform::SpinnerList* minutes = popup->spinner()->minuteList();
    // Dragging up by two cells moves the wheel two rows on, from the preselected minute 1 to
    // minute 3.
    testkit::drag(minutes, QPointF(0, -2 * app::AppTheme::HEIGHT_SPINNER_CELL), 8);
    // The wheel must come to rest before its index is read and OK is pressed.
    clock.advance(1);
    ASSERT_EQ(minutes->selectedIndex(), 3);
    press(popup, 1);
    clock.advance(0.4);
    ASSERT_EQ(kit.operations(), (QStringList{"APPLY", "DESTROY"}));
    EXPECT_EQ(kit.events.first().value("screen"), "datePopup");
    EXPECT_EQ(kit.events.first().value("item").toDateTime(), QDateTime(QDate(2025, 3, 11), QTime(12, 3)));
}

TEST_F(DatePopupTest, APassedTimeIsNotGreyedButRefused)
{
    // The wheels show 12:01, inside the hours of 10:30 to 20:00 but six hours before now, so the
    // refusal comes from the check on OK.
    setNow(QDateTime(QDate(2025, 3, 10), QTime(18, 0)));
    DatePopup* popup = open(QDateTime(QDate(2025, 3, 10), QTime(12, 0)));
    EXPECT_TRUE(popup->spinner()->minuteList()->isItemEnabled(1));
    press(popup, 1);
    EXPECT_EQ(toasts(), QStringList{common::LocaleManager::getTranslate("TOAST_DATE_POPUP_ERROR_DATE")});
    EXPECT_TRUE(kit.events.isEmpty());
}

TEST_F(DatePopupTest, DaysAreCountedByTheCalendarAcrossAClockChange)
{
    // The C library takes up a changed TZ on tzset(). Both calls come before the dates below are
    // built, as those are reckoned in local time.
    qputenv("TZ", "Europe/Tallinn");
    tzset();
    setNow(QDateTime(QDate(2025, 3, 30), QTime(12, 0)));
    ASSERT_EQ(QDateTime(QDate(2025, 3, 30), QTime(0, 0)).secsTo(QDateTime(QDate(2025, 3, 31), QTime(0, 0))),
              23 * 3600)
        << "a day of 23 hours, which a count of whole 24 hours takes for none";
    // Rows count days from 30 March: the 31st is 1 and 1 April is 2. Dates beyond the wheel stop
    // at its ends, so 5 April still gives 2 and 29 March gives 0.
    const struct
    {
        QDateTime start;
        int row;
    } cases[] = {
        {QDateTime(QDate(2025, 3, 31), QTime(0, 10)), 1},
        {QDateTime(QDate(2025, 4, 1), QTime(0, 10)), 2},
        {QDateTime(QDate(2025, 4, 5), QTime(12, 0)), 2},
        {QDateTime(QDate(2025, 3, 29), QTime(12, 0)), 0},
    };
    for (const auto& c : cases) {
        DatePopup* popup = open(c.start);
        EXPECT_EQ(popup->spinner()->dayList()->selectedIndex(), c.row) << c.start.toString().toStdString();
        popup->dispose();
    }
    qunsetenv("TZ");
    tzset();
}

} // namespace
