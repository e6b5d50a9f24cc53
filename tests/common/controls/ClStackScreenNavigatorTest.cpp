/*
 * Pushes screens onto a ClStackScreenNavigator and checks what findAndDestroy() takes out of its
 * history. The history lists the screens beneath the active one, oldest first, and the active
 * screen is never part of it. Removing by id therefore touches covered screens only.
 */
#include "common/controls/ClStackScreenNavigator.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

using common::ClStackScreenNavigator;
using testkit::TestScreen;

namespace {

// Registers the screens by id before a test pushes them. The stage is given the navigator, so the
// pointer is good only while the stage lives.
struct Stack
{
    explicit Stack(testkit::OffscreenStage& screen)
    {
        navigator = screen.add(new ClStackScreenNavigator);
        for (const QString id : {"mainScreen", "cartScreen", "productScreen", "menuScreen"})
            navigator->addScreen(id, TestScreen::factory(id));
    }
    QStringList historyIds() const
    {
        QStringList ids;
        for (const auto& entry : navigator->history())
            ids << entry.id;
        return ids;
    }
    ClStackScreenNavigator* navigator;
};

} // namespace

TEST(ClStackScreenNavigator, FindAndDestroyKeepsTheCartOnceInTheStack)
{
    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    Stack stack(screen);
    // The map handed to a push is kept with the screen being left, not with the new one. It goes
    // in with the second cartScreen and is later found on the productScreen entry.
    auto productKept = std::make_shared<QVariantMap>(QVariantMap{{"index", 3}});
    stack.navigator->pushScreen("mainScreen");
    stack.navigator->pushScreen("cartScreen");
    stack.navigator->pushScreen("productScreen");
    stack.navigator->pushScreen("cartScreen", productKept);
    auto* menu = stack.navigator->pushScreen("menuScreen");
    ASSERT_EQ(stack.historyIds(), (QStringList{"mainScreen", "cartScreen", "productScreen", "cartScreen"}));

    // Both cart entries go in one call, and the entries around them keep their order and
    // properties.
    stack.navigator->findAndDestroy("cartScreen");
    EXPECT_EQ(stack.historyIds(), (QStringList{"mainScreen", "productScreen"}));
    EXPECT_EQ(stack.navigator->activeScreen(), menu) << "the active screen stays";
    EXPECT_EQ(stack.navigator->history().last().properties, productKept);

    stack.navigator->pushScreen("cartScreen");
    EXPECT_EQ(stack.historyIds(), (QStringList{"mainScreen", "productScreen", "menuScreen"}));
    EXPECT_EQ(stack.navigator->activeScreenId(), "cartScreen");
    // Three entries in the history plus the active cart.
    EXPECT_EQ(stack.navigator->stackCount(), 4);
}

TEST(ClStackScreenNavigator, FindAndDestroyOfAnIdNotInTheHistoryChangesNothing)
{
    testkit::OffscreenStage screen;
    Stack stack(screen);
    stack.navigator->pushScreen("mainScreen");
    stack.navigator->pushScreen("cartScreen");
    // This id was never registered or pushed, and the call still leaves the stack as it was.
    stack.navigator->findAndDestroy("profileScreen");
    stack.navigator->findAndDestroy("cartScreen");
    EXPECT_EQ(stack.historyIds(), QStringList{"mainScreen"}) << "the active cart is not in the history";
    EXPECT_EQ(stack.navigator->activeScreenId(), "cartScreen");
}
