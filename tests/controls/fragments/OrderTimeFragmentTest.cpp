/*
 * Drives the order form's time field by touch. A tap on the field either raises a toast, when User
 * holds no order point, or opens a DatePopup whose button 0 cancels and button 1 applies. The
 * outcome is read from the panel's text and from User::orderTime(), static state that panels built
 * later read as well. Pop-ups open and close on the hand clock, so a test advances it after a tap
 * before it looks at the result.
 */
#include "controls/fragments/OrderTimeFragment.h"

#include "../OrderFormKit.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "common/utils/DateTime.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/DatePopup.h"
#include "data/User.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

#include <QFontMetricsF>
#include <QLineEdit>

namespace {

using app::OrderTimeFragment;
using app::User;

class OrderTimeFragmentTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        loadAccount({}, {city(1, "city_b", {2})}, {point("b1", 1, everyDay("10:00", "22:00"))});
    }

    // Gives the newest DatePopup on the stage, or null when there is none, so the same call checks
    // both that one opened and that it has gone.
    app::DatePopup* openedPopup()
    {
        const auto popups = platform::PopUpManager::forStage(&kit.stage.stage())->popUpsOf<app::DatePopup>();
        return popups.isEmpty() ? nullptr : popups.last();
    }

    testkit::HandClock clock;
};

TEST_F(OrderTimeFragmentTest, WithoutAPointAsksForOneFirst)
{
    auto* panel = showPanel(new OrderTimeFragment);
    testkit::tap(panel->input());
    EXPECT_EQ(toasts(), QStringList{common::LocaleManager::getTranslate("TOAST_ORDER_POINT_IS_REQUIRED")});
    EXPECT_FALSE(openedPopup());
}

TEST_F(OrderTimeFragmentTest, CancelLeavesTheTimeUnsetAndOkSetsIt)
{
    User::setOrderPoint(point("b1", 1));
    auto* panel = showPanel(new OrderTimeFragment);
    EXPECT_EQ(panel->text(), "");
    EXPECT_FALSE(panel->input()->prompt().isEmpty());

    testkit::tap(panel->input());
    clock.advance(0.4);
    ASSERT_TRUE(openedPopup());
    testkit::tap(openedPopup()->buttons()->buttonAt(0));
    clock.advance(0.4);
    EXPECT_FALSE(openedPopup());
    EXPECT_EQ(panel->text(), "");
    EXPECT_FALSE(User::orderTime().isValid()) << "a time the guest never chose";

    testkit::tap(panel->input());
    clock.advance(0.4);
    // The wheels are left as the pop-up set them, so the chosen time below is its own
    // preselection.
    testkit::tap(openedPopup()->buttons()->buttonAt(1));
    clock.advance(0.4);
    const QDateTime chosen(QDate(2025, 3, 10), QTime(14, 31));
    EXPECT_EQ(User::orderTime(), chosen);
    EXPECT_EQ(panel->text(), common::DateTime::getDateStringWithFormat(chosen));
    EXPECT_TRUE(panel->input()->prompt().isEmpty());
    kit.stage.savePng("order-time-fragment");

    // A second panel gets nothing from the first, so its text can only come from the time kept in
    // User.
    auto* rebuilt = showPanel(new OrderTimeFragment);
    EXPECT_EQ(rebuilt->text(), panel->text());
}

TEST_F(OrderTimeFragmentTest, ALongDateShowsWholeInTheFieldShortenedWhereItMustBe)
{
    User::setOrderPoint(point("b1", 1));
    User::setOrderTime(QDateTime(QDate(2026, 12, 30), QTime(10, 53)));
    // The panel's widths in windows 320 and 360 wide, and on a tablet.
    for (const auto& [width, shown] : {std::pair{288, "Wed, 30 Dec 2026, 10:53"},
                                       {328, "Wed, 30 Dec 2026, 10:53"},
                                       {700, "Wednesday, 30 December 2026, 10:53"}}) {
        SCOPED_TRACE(width);
        auto* panel = showPanel(new OrderTimeFragment, width);
        // The text is read after layout, since the panel's width decides between the short and the
        // long form of the date.
        kit.stage.validate();
        EXPECT_EQ(panel->text().toStdString(), shown);
        const QLineEdit* line = panel->input()->inner()->textEditor()->lineEdit();
        // Measures the text in the line edit's own font against the room inside its frame.
        EXPECT_LT(QFontMetricsF(line->font()).horizontalAdvance(line->text()), line->contentsRect().width())
            << "nothing scrolls out of sight";
        if (width == 328)
            kit.stage.savePng("order-time-long-date");
        panel->dispose();
    }
}

} // namespace
