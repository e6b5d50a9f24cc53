/*
 * Registers member functions, free functions and lambdas on a dispatcher, sends events and counts
 * the calls. Listeners run before the dispatch call returns, so a count can be read right after
 * it. The tests cover duplicates, removal, bubbling and receivers that are disposed or deleted
 * while still registered.
 */
#include "platform/engine/DisplayObject.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Receiver : public DisplayObject
{
public:
    void handler(Event& event)
    {
        ++calls;
        lastData = event.data();
    }
    int calls = 0;
    QVariant lastData;
};

// A plain function has no object to count in, so the count is global and a test has to reset it
// before use.
int freeCalls = 0;
void freeHandler(Event&)
{
    ++freeCalls;
}

} // namespace

TEST(EventDispatcher, ListenersRunBeforeDispatchReturns)
{
    DisplayObject sender;
    Receiver receiver;
    sender.addEventListener(Event::CHANGE, &receiver, &Receiver::handler);
    sender.dispatchEventWith(Event::CHANGE, false, 42);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.lastData, 42);
}

TEST(EventDispatcher, SameListenerTwiceCountsOnce)
{
    DisplayObject sender;
    Receiver receiver;
    freeCalls = 0;
    for (int i = 0; i < 2; ++i) {
        sender.addEventListener(Event::CHANGE, &receiver, &Receiver::handler);
        sender.addEventListener(Event::CHANGE, &freeHandler);
    }
    sender.dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(freeCalls, 1);

    // One removal has to undo both registrations, which also shows that no second entry was kept.
    sender.removeEventListener(Event::CHANGE, &receiver, &Receiver::handler);
    sender.removeEventListener(Event::CHANGE, &freeHandler);
    sender.dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_FALSE(sender.hasEventListener(Event::CHANGE));
}

TEST(EventDispatcher, OtherTypesAreNotHeard)
{
    DisplayObject sender;
    Receiver receiver;
    sender.addEventListener(Event::CHANGE, &receiver, &Receiver::handler);
    sender.dispatchEventWith(Event::TRIGGERED);
    EXPECT_EQ(receiver.calls, 0);
}

TEST(EventDispatcher, BubblingClimbsTheTreeUntilStopped)
{
    auto* root = new DisplayObject;
    auto* middle = root->addChild(new DisplayObject);
    auto* leaf = middle->addChild(new DisplayObject);
    // Pairs of target and current target: the target stays the leaf while the current target
    // climbs from leaf to root.
    std::vector<std::pair<EventDispatcher*, EventDispatcher*>> seen;
    for (DisplayObject* object : {root, middle, leaf})
        object->addEventListener("custom", object, [&seen](Event& event) {
            seen.emplace_back(event.target(), event.currentTarget());
        });

    leaf->dispatchEventWith("custom", true);
    using Pair = std::pair<EventDispatcher*, EventDispatcher*>;
    EXPECT_EQ(seen, (std::vector<Pair>{{leaf, leaf}, {leaf, middle}, {leaf, root}}));

    seen.clear();
    leaf->dispatchEventWith("custom", false);
    EXPECT_EQ(seen.size(), 1u) << "an event that does not bubble stays on its target";

    seen.clear();
    // This listener joins after the recording one on middle, which still runs; only root is cut
    // off, leaving the two entries for leaf and middle.
    middle->addEventListener("custom", middle, [](Event& event) { event.stopPropagation(); });
    leaf->dispatchEventWith("custom", true);
    EXPECT_EQ(seen.size(), 2u);
    delete root;
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchDoesNotRun)
{
    DisplayObject sender;
    Receiver receiver;
    // Registered first, so that it runs while the receiver still waits its turn in the same
    // dispatch; the other way round the receiver would already have been called.
    sender.addEventListener(Event::CHANGE, &sender, [&](Event&) {
        sender.removeEventListener(Event::CHANGE, &receiver, &Receiver::handler);
    });
    sender.addEventListener(Event::CHANGE, &receiver, &Receiver::handler);
    sender.dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(receiver.calls, 0);
}

TEST(EventDispatcher, DisposedOrDeletedReceiversAreNotCalled)
{
    DisplayObject sender;
    auto* disposed = new Receiver;
    auto* deleted = new Receiver;
    sender.addEventListener(Event::CHANGE, disposed, &Receiver::handler);
    sender.addEventListener(Event::CHANGE, deleted, &Receiver::handler);
    disposed->dispose();
    delete deleted;
    sender.dispatchEventWith(Event::CHANGE);
    // Disposing defers the destruction, so this object can still be read; the deleted one is gone,
    // and a call to it would touch freed memory.
    EXPECT_EQ(disposed->calls, 0);
}

TEST(EventDispatcher, ContextListenersGoWithTheirContext)
{
    DisplayObject sender;
    DisplayObject context;
    int calls = 0;
    sender.addEventListener(Event::CHANGE, &context, [&calls](Event&) { ++calls; });
    sender.dispatchEventWith(Event::CHANGE);
    // The lambda was not kept under a name, so it is removed by its context object instead.
    sender.removeEventListeners(Event::CHANGE, &context);
    sender.dispatchEventWith(Event::CHANGE);
    EXPECT_EQ(calls, 1);
}
