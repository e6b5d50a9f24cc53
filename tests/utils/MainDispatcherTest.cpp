/*
 * Checks that the process-wide dispatcher runs the listeners of an event's type inside the
 * dispatch call itself, so results can be compared without an event loop.
 */
#include "utils/MainDispatcher.h"

#include <gtest/gtest.h>

using app::MainDispatcher;
using common::CustomEvent;

class MainDispatcherTest : public ::testing::Test
{
protected:
    // Listeners capture locals of the test body by reference, so they must be dropped before
    // another test dispatches.
    void TearDown() override { MainDispatcher::reset(); }
};

TEST_F(MainDispatcherTest, DeliversAtOnceToTheListenersOfTheType)
{
    QStringList heard;
    MainDispatcher::init(CustomEvent::EVENT, [&](const CustomEvent& event) {
        heard << event.type() + ":" + event.data().value("operation").toString();
    });
    MainDispatcher::init(CustomEvent::TOGGLE_MENU, [&](const CustomEvent&) { heard << "menu"; });

    MainDispatcher::dispatchEventWith(CustomEvent::EVENT, false,
                                      {{"screen", "orderReviewPopup"}, {"operation", "add"}});
    EXPECT_EQ(heard, QStringList{"customEvent:add"});
    // A type without listeners is no error and leaves the list as it was.
    MainDispatcher::dispatchEventWith("unheard");
    EXPECT_EQ(heard, QStringList{"customEvent:add"});
}

TEST_F(MainDispatcherTest, IsOneInstance)
{
    EXPECT_EQ(&MainDispatcher::getInstance(), &MainDispatcher::getInstance());
    static_assert(!std::is_default_constructible_v<MainDispatcher>);
    static_assert(!std::is_copy_constructible_v<MainDispatcher>);
}
