#include "platform/toolkit/DatePicker.h"
#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/SpinnerList.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::HandClock;
using testkit::OffscreenStage;

namespace {

// Three wheels of 40 point rows across 336 points: day, month and year, from x 0, 80 and 240.
DatePicker* picker(OffscreenStage& screen)
{
    auto* dates = new DatePicker(336, 40, QLocale(QLocale::English));
    dates->setItemRendererFactory([] {
        auto* row = new DefaultListItemRenderer;
        row->setStyleProvider(nullptr);
        row->setHeight(40);
        return row;
    });
    screen.add(dates);
    dates->setPos(12, 200);
    dates->setRange(QDate(1950, 1, 1), QDate(2025, 12, 31));
    dates->setDate(QDate(1990, 6, 15));
    screen.validate();
    return dates;
}

QPointF middleOf(const SpinnerList* wheel)
{
    return wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
}

} // namespace

// A guest flings the day wheel and, before it rests, turns the month wheel: the day wheel's
// rest turns the other wheels to the new date, and the month wheel under the finger goes on
// following it.
TEST(DatePicker, AWheelUnderTheFingerFollowsItWhileAnotherComesToRest)
{
    HandClock clock;
    OffscreenStage screen;
    DatePicker* dates = picker(screen);
    int changes = 0;
    dates->addEventListener(Event::CHANGE, dates, [&changes](Event&) { ++changes; });

    testkit::drag(screen.stage(), middleOf(dates->dayList()), QPointF(0, -80), 4, 0.1);
    ASSERT_TRUE(dates->dayList()->isScrolling());
    const QPointF month = middleOf(dates->monthList());
    testkit::press(screen.stage(), month);
    for (int step = 1; step <= 5; ++step)
        testkit::move(screen.stage(), month - QPointF(0, 10 * step));
    clock.advance(3);
    ASSERT_EQ(changes, 1) << "the day wheel has come to rest";
    for (int step = 6; step <= 13; ++step)
        testkit::move(screen.stage(), month - QPointF(0, 10 * step));
    testkit::release(screen.stage(), month - QPointF(0, 130));
    clock.advance(1);

    EXPECT_EQ(dates->monthList()->selectedIndex(), 5 + 3) << "the finger's 130 points, less the 10 that "
                                                             "told a drag, are three rows";
    EXPECT_EQ(dates->date().month(), 9);
    EXPECT_EQ(changes, 2);
}
