/*
 * Checks the choice between delivery as soon as possible and at a set time, with wheels for day,
 * hour and minute. The fixture loads a point open from 10:00 to 22:00 every day, and the current
 * time stands still on a Monday afternoon unless a test moves it. showTimePanel() builds the
 * panel, commits its data and lays it out, after which the wheels can be read. The hand clock
 * drives the folding and the turning wheels; it is separate from the time of day set by setNow().
 */
#include "controls/fragments/OrderCourierTimeFragment.h"

#include "../OrderFormKit.h"
#include "controls/components/CourierTimeSpinner.h"
#include "controls/renderers/TimeSpinnerRenderer.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/ToggleGroup.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

namespace {

using app::OrderCourierTimeFragment;

class OrderCourierTimeFragmentTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        loadAccount({{"MODE_OVENLARK_CLUB_ENABLE_DELIVERY_TIME", "Y"}}, {city(1, "city_a", {1})},
                    {point("a1", 1, everyDay("10:00", "22:00"))});
    }

    OrderCourierTimeFragment* showTimePanel()
    {
        auto* panel = showPanel(new OrderCourierTimeFragment);
        panel->commitData();
        kit.stage.validate();
        return panel;
    }

    testkit::HandClock clock;
};

TEST_F(OrderCourierTimeFragmentTest, StartsAMinuteAheadWithTheRowsOutsideTheHoursGreyed)
{
    OrderCourierTimeFragment* panel = showTimePanel();
    app::CourierTimeSpinner* wheels = panel->spinner();
    EXPECT_EQ(panel->selectedTimeType(), OrderCourierTimeFragment::ASAP);
    EXPECT_FALSE(wheels->isVisible());
    // The time offered is one minute after now and keeps its seconds, while a time read from the
    // wheels has none.
    EXPECT_EQ(panel->selectedTime(), QDateTime(QDate(2025, 3, 10), QTime(14, 31, 45)));

    EXPECT_EQ(wheels->dayList()->selectedIndex(), 0);
    // The rows of the hour and minute wheels equal their values, so index 14 is 14 o'clock.
    EXPECT_EQ(wheels->hourList()->selectedIndex(), 14);
    EXPECT_EQ(wheels->minuteList()->selectedIndex(), 31);
    // The hour wheel rests on 14 although that row is grey: the row is judged by 14:00, the
    // offered time by 14:31, which is still ahead.
    EXPECT_EQ(enabledRows(wheels->hourList(), 24), range(15, 21)) << "14:00 has passed, 22:00 ends the span";
    EXPECT_EQ(enabledRows(wheels->minuteList(), 60), range(31, 59));
    EXPECT_EQ(enabledRows(wheels->dayList(), 3), range(0, 2));
}

TEST_F(OrderCourierTimeFragmentTest, TheDayRowsAreTodayAndTheNextTwoInTheLocalesNames)
{
    OrderCourierTimeFragment* panel = showTimePanel();
    QStringList days;
    for (int row = 0; row < 3; ++row)
        days.append(panel->spinner()->dayList()->dataProvider()->itemAt(row).toString());
    EXPECT_EQ(days, (QStringList{"Mon, 10 Mar", "Tue, 11 Mar", "Wed, 12 Mar"}));
}

TEST_F(OrderCourierTimeFragmentTest, UnfoldsAndFoldsTheWheelsInAThirdOfASecond)
{
    OrderCourierTimeFragment* panel = showTimePanel();
    // Measured while the spinner is folded, to compare with the height after folding it again.
    const qreal folded = panel->height();
    testkit::tap(panel->optionCheck(OrderCourierTimeFragment::SET_TIME));
    EXPECT_TRUE(panel->spinner()->isVisible());
    // Part of the way through, the scale must lie strictly between its ends; a jump would show 0
    // or 1. The next step brings the total to 0.35 s, just past a third of a second.
    clock.advance(0.15);
    EXPECT_GT(panel->spinner()->scaleY(), 0);
    EXPECT_LT(panel->spinner()->scaleY(), 1);
    clock.advance(0.2);
    EXPECT_EQ(panel->spinner()->scaleY(), 1);
    EXPECT_GT(panel->height(), folded + app::AppTheme::HEIGHT_SPINNER_CELL);
    kit.stage.savePng("order-courier-time-fragment");

    testkit::tap(panel->optionCheck(OrderCourierTimeFragment::ASAP));
    clock.advance(0.35);
    EXPECT_FALSE(panel->spinner()->isVisible());
    EXPECT_FALSE(panel->spinner()->includeInLayout());
    EXPECT_EQ(panel->height(), folded) << "a folded spinner takes no room";
}

TEST_F(OrderCourierTimeFragmentTest, ThePanelsTimeIsWhatTheWheelsShowEvenOnAGreyedRow)
{
    OrderCourierTimeFragment* panel = showTimePanel();
    testkit::tap(panel->optionCheck(OrderCourierTimeFragment::SET_TIME));
    clock.advance(0.35);
    // 10:30 ... a guest turns the hour wheel up to 22, a greyed row, and lets it rest there.
    platform::SpinnerList* hours = panel->spinner()->hourList();
    while (hours->selectedIndex() < 22) {
        // Dragging up by one cell height turns the wheel towards later hours, and the second that
        // follows lets it come to rest before its index is read again.
        testkit::drag(hours, QPointF(0, -app::AppTheme::HEIGHT_SPINNER_CELL), 6);
        clock.advance(1);
    }
    ASSERT_EQ(hours->selectedIndex(), 22);
    EXPECT_EQ(panel->spinner()->selectedDate(), QDateTime(QDate(2025, 3, 10), QTime(22, 31)));
    EXPECT_EQ(panel->selectedTime(), std::nullopt) << "the wheels show 22:31: no time of the hours";

    // 21:31 lies within the hours, so a time appearing here could come just from the turn made by
    // code. The drag that follows goes back one row to 20 and does count.
    hours->setSelectedIndex(21);
    EXPECT_EQ(panel->selectedTime(), std::nullopt) << "a turn by code is not the guest's";
    testkit::drag(hours, QPointF(0, app::AppTheme::HEIGHT_SPINNER_CELL), 6);
    clock.advance(1);
    ASSERT_EQ(hours->selectedIndex(), 20);
    EXPECT_EQ(panel->selectedTime(), QDateTime(QDate(2025, 3, 10), QTime(20, 31)));
}

TEST_F(OrderCourierTimeFragmentTest, ATimeThatHasPassedIsNoLongerValidAndResetGreysAnew)
{
    OrderCourierTimeFragment* panel = showTimePanel();
    ASSERT_TRUE(panel->selectedTime());
    // Two minutes on, now has passed the offered time, which was one minute ahead. reset() then
    // starts again a minute after the new now, so the first free minute moves from 31 to 33.
    setNow(mondayAfternoon().addSecs(120));
    EXPECT_EQ(panel->selectedTime(), std::nullopt);
    panel->reset();
    EXPECT_EQ(enabledRows(panel->spinner()->minuteList(), 60), range(33, 59));
}

TEST_F(OrderCourierTimeFragmentTest, StaysHiddenWithoutTheTimeChoiceOrWithoutHours)
{
    // First the setting is absent and the whole panel goes. Then the setting is there but the
    // point has no hours: the panel stays, with its day wheel disabled and no time to give.
    loadAccount({});
    auto* hidden = showPanel(new OrderCourierTimeFragment);
    hidden->commitData();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->includeInLayout());

    loadAccount({{"MODE_OVENLARK_CLUB_ENABLE_DELIVERY_TIME", "Y"}}, {city(1, "city_a", {1})},
                {point("a1", 1, {})});
    OrderCourierTimeFragment* panel = showTimePanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->spinner()->dayList()->isEnabled()) << "no hours to choose from";
    EXPECT_EQ(panel->selectedTime(), std::nullopt);
}

} // namespace
