/*
 * Checks that a toggle row and its buttons are settled after one layout pass, and that a tap on
 * another button changes the choice and leaves the row settled again.
 */
#include "controls/components/ToggleRow.h"

#include "../ShellScreenKit.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

namespace {

using app::ToggleRow;

TEST(ToggleRowTest, ARowIsLaidOutOnceAndAgainOnlyWhenItsChoiceChanges)
{
    ShellScreenKit kit;
    auto* row = new ToggleRow;
    row->setWidth(328);
    row->setEntries({{"No change", {}}, {"500", {}}, {"1000", {}}});
    kit.show(row);
    // Measuring and sizing its buttons used to lay the row out again, frame after frame.
    EXPECT_FALSE(row->isInvalid());
    for (int index = 0; index < row->count(); ++index)
        EXPECT_FALSE(row->buttonAt(index)->isInvalid()) << index;

    testkit::tap(row->buttonAt(1));
    kit.stage.validate();
    EXPECT_EQ(row->selectedIndex(), 1);
    EXPECT_FALSE(row->isInvalid());
    // The extra 0.5 over the row's width of 328 tolerates rounding in the button sizes.
    EXPECT_LE(row->buttonAt(2)->x() + row->buttonAt(2)->width(), 328.5) << "the buttons share the row";
}

} // namespace
