/*
 * Checks the wheel that asks for the number of guests. Account settings decide whether the panel
 * shows and carries the required mark, a turn of the wheel stores the label in User, and a later
 * panel turns itself to the stored label. The hand clock drives both the flings and that delayed
 * turn.
 */
#include "controls/fragments/OrderPersonsFragment.h"

#include "../OrderFormKit.h"
#include "data/User.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/SpinnerList.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

namespace {

using app::OrderPersonsFragment;
using app::User;

class OrderPersonsFragmentTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        loadAccount({{"MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE", "Y"},
                     {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS", "Y"}});
    }

    testkit::HandClock clock;
};

TEST_F(OrderPersonsFragmentTest, ShowsWhereTheAccountAsksAndMarksWhereItRequires)
{
    // In the last case the number is required but the choice is not enabled, so the panel stays
    // hidden and gets no mark.
    const struct
    {
        QJsonObject settings;
        bool shown;
        QString mark;
    } cases[] = {
        {{{"MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE", "Y"},
          {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS", "Y"}},
         true,
         "*"},
        {{{"MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE", "Y"}}, true, ""},
        {{{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS", "Y"}}, false, ""},
    };
    for (const auto& c : cases) {
        loadAccount(c.settings);
        auto* panel = showPanel(new OrderPersonsFragment);
        EXPECT_EQ(panel->isVisible(), c.shown);
        EXPECT_EQ(panel->includeInLayout(), c.shown);
        EXPECT_EQ(panel->markLabel()->text(), c.mark);
        panel->dispose();
    }
}

TEST_F(OrderPersonsFragmentTest, StoresTheChosenLabelAsText)
{
    auto* panel = showPanel(new OrderPersonsFragment);
    platform::SpinnerList* spinner = panel->spinner();
    // Row 0 is the blank label, so a number's row equals its value: 3 is row 3, and "10+" is the
    // last row, 10.
    EXPECT_EQ(spinner->selectedIndex(), 0);
    EXPECT_TRUE(User::orderPersons().isNull()) << "resting on the blank label chooses nothing";
    kit.stage.savePng("order-persons-fragment");

    // Turned to the last cell, as a guest flings the wheel.
    for (int turn = 0; turn < 4 && spinner->selectedIndex() < 10; ++turn) {
        testkit::drag(spinner, QPointF(-400, 0), 10, 0.1);
        clock.advance(2);
    }
    ASSERT_EQ(spinner->selectedIndex(), 10);
    EXPECT_EQ(User::orderPersons(), "10+");
}

TEST_F(OrderPersonsFragmentTest, AReopenedPanelTurnsToTheChosenNumberATenthOfASecondLater)
{
    // Stored before the panel is built, as if chosen in an earlier one.
    User::setOrderPersons("3");
    auto* panel = showPanel(new OrderPersonsFragment);
    // After 0.05 s the wheel still rests on the blank row; at 0.15 s in total the turn is done.
    // The stored number must survive that first rest on the blank.
    clock.advance(0.05);
    EXPECT_EQ(panel->spinner()->selectedIndex(), 0);
    clock.advance(0.1);
    EXPECT_EQ(panel->spinner()->selectedIndex(), 3);
    EXPECT_EQ(User::orderPersons(), "3");
}

} // namespace
