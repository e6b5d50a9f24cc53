/*
 * Checks that the router picks a row by the sender's screen and the operation, runs one row at
 * most for an event, and holds guarded rows back during a transition. The actions append
 * name:operation to one list, so a test reads from it which rows ran and in what order.
 */
#include "app/operations/OperationRouter.h"

#include <gtest/gtest.h>

namespace {

using app::OperationRouter;

class OperationRouterTest : public testing::Test
{
protected:
    // The router gets a callback, not a value, so a test can flip the flag between two events.
    OperationRouterTest() : router([this] { return transition; })
    {
        router.addRows("cartScreen", {{"CART", true, action("guarded cart")},
                                      {"APPLY", false, action("apply")},
                                      {"APPLY", false, action("second apply")}});
        router.addRows("loadScreen", {{"REPEAT", false, action("repeat")}});
    }

    OperationRouter::Action action(const QString& name)
    {
        return [this, name](const QVariantMap& data) {
            ran.append(name + ":" + data.value("operation").toString());
        };
    }

    static QVariantMap event(const QString& screen, const QString& operation)
    {
        return {{"screen", screen}, {"operation", operation}};
    }

    bool transition = false;
    OperationRouter router;
    QStringList ran;
};

TEST_F(OperationRouterTest, RunsTheFirstMatchingRowOfTheSendersGroup)
{
    router.this_eventHandler(event("cartScreen", "APPLY"));
    // APPLY is a row of cartScreen alone and mainScreen has no group, so neither this event nor
    // the next adds an entry.
    router.this_eventHandler(event("loadScreen", "APPLY"));
    router.this_eventHandler(event("mainScreen", "REPEAT"));
    router.this_eventHandler(event("loadScreen", "REPEAT"));
    EXPECT_EQ(ran, (QStringList{"apply:APPLY", "repeat:REPEAT"}));
}

TEST_F(OperationRouterTest, DropsGuardedRowsDuringATransitionButNotMadeUpEvents)
{
    transition = true;
    router.this_eventHandler(event("cartScreen", "CART"));
    router.this_eventHandler(event("cartScreen", "APPLY"));
    // The flag is still set, yet the guarded row runs when it comes through routeMadeUp.
    router.routeMadeUp(event("cartScreen", "CART"));
    EXPECT_EQ(ran, (QStringList{"apply:APPLY", "guarded cart:CART"}));

    transition = false;
    router.this_eventHandler(event("cartScreen", "CART"));
    EXPECT_EQ(ran.last(), "guarded cart:CART");
    EXPECT_EQ(ran.size(), 3);
}

} // namespace
