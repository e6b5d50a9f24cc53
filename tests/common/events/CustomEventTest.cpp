/*
 * Pins down the event type strings and the defaults of a custom event: no bubbling and empty data
 * unless the constructor is given both.
 */
#include "common/events/CustomEvent.h"

#include <gtest/gtest.h>

using common::CustomEvent;

TEST(CustomEvent, NamesTheAppsEventTypes)
{
    // Code that compares or sends the literal strings depends on these exact values.
    EXPECT_EQ(CustomEvent::EVENT, "customEvent");
    EXPECT_EQ(CustomEvent::TOGGLE_MENU, "toggleMenu");
    EXPECT_EQ(CustomEvent::CACHE, "cache");
}

TEST(CustomEvent, DoesNotBubbleAndCarriesNoDataByDefault)
{
    const CustomEvent toggle(CustomEvent::TOGGLE_MENU);
    EXPECT_EQ(toggle.type(), "toggleMenu");
    EXPECT_FALSE(toggle.bubbles());
    EXPECT_TRUE(toggle.data().isEmpty());

    const CustomEvent operation(CustomEvent::EVENT, true, {{"screen", "cartScreen"}, {"operation", "APPLY"}});
    EXPECT_TRUE(operation.bubbles());
    EXPECT_EQ(operation.data().value("operation").toString(), "APPLY");
}
