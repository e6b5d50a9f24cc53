/*
 * Keeps listeners in lists by event type and runs them synchronously. A dispatch first settles the
 * chain of dispatchers, then deliver walks it and invoke runs each one's listeners from a copy of
 * the list. Listener records are shared between list and copy, so a removal marks the record as
 * well as erasing it, and a dispatch under way sees the mark.
 */
#include "platform/engine/EventDispatcher.h"

#include <QVarLengthArray>

namespace platform {

EventDispatcher::~EventDispatcher()
{
    // A listener may delete its own dispatcher: the marks set here stop the rest of the copy that
    // invoke is walking.
    removeEventListeners();
}

void EventDispatcher::addEventListener(const QString& type, void (*function)(Event&))
{
    Listener listener;
    listener.key = functionKey(nullptr, function);
    listener.handler = function;
    add(type, std::move(listener));
}

void EventDispatcher::removeEventListener(const QString& type, void (*function)(Event&))
{
    remove(type, functionKey(nullptr, function));
}

void EventDispatcher::addEventListener(const QString& type, const QObject* context, Handler handler)
{
    Listener listener;
    // The key stays invalid because handlers can't be compared, so add never takes one for a
    // duplicate.
    listener.key.receiver = context;
    listener.guard = context;
    // Tells a handler added without a context, which runs unguarded, from one whose context is
    // gone; the guard is null in both cases.
    listener.guarded = context != nullptr;
    listener.receiverDispatcher = dynamic_cast<const EventDispatcher*>(context);
    listener.handler = std::move(handler);
    add(type, std::move(listener));
}

void EventDispatcher::removeEventListeners(const QString& type, const QObject* context)
{
    auto it = mListeners.find(type);
    if (it == mListeners.end())
        return;
    std::erase_if(*it, [context](const std::shared_ptr<Listener>& listener) {
        // Member function listeners of the same receiver have a valid key and stay.
        const bool match = !listener->key.valid && listener->key.receiver == context;
        if (match)
            listener->removed = true;
        return match;
    });
}

void EventDispatcher::removeEventListeners(const QString& type)
{
    for (auto it = mListeners.begin(); it != mListeners.end(); ++it) {
        // Only a null text means every type; an empty one that isn't null is compared like any
        // other.
        if (!type.isNull() && it.key() != type)
            continue;
        for (auto& listener : *it)
            listener->removed = true;
        // The emptied list stays in the hash, so lookups also check for an empty list.
        it->clear();
    }
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    auto it = mListeners.constFind(type);
    return it != mListeners.constEnd() && !it->empty();
}

void EventDispatcher::add(const QString& type, Listener listener)
{
    auto& list = mListeners[type];
    if (listener.key.valid) {
        for (const auto& existing : list)
            if (existing->key == listener.key)
                return;
    }
    list.push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::remove(const QString& type, const Key& key)
{
    auto it = mListeners.find(type);
    if (it == mListeners.end())
        return;
    std::erase_if(*it, [&key](const std::shared_ptr<Listener>& listener) {
        const bool match = listener->key == key;
        if (match)
            listener->removed = true;
        return match;
    });
}

void EventDispatcher::dispatchEvent(Event& event)
{
    // The way up is fixed before any listener runs, as listeners may move objects around.
    // Kept on the stack: touches bubble up the whole tree on every move.
    QVarLengthArray<EventDispatcher*, 32> chain{this};
    if (event.bubbles()) {
        for (EventDispatcher* up = bubbleParent(); up; up = up->bubbleParent())
            chain.push_back(up);
    }
    deliver(event, chain);
}

void EventDispatcher::dispatchEventAlong(Event& event, std::span<EventDispatcher* const> wayUp)
{
    // The way up must not begin with this dispatcher, or its listeners would run twice.
    QVarLengthArray<EventDispatcher*, 32> chain{this};
    if (event.bubbles())
        chain.append(wayUp.data(), qsizetype(wayUp.size()));
    deliver(event, chain);
}

void EventDispatcher::deliver(Event& event, std::span<EventDispatcher* const> chain)
{
    event.mTarget = this;
    for (EventDispatcher* dispatcher : chain) {
        event.mCurrentTarget = dispatcher;
        dispatcher->invoke(event);
        // Checked after invoke, so a plain stop still lets the current dispatcher's other
        // listeners run.
        if (event.isPropagationStopped())
            break;
    }
    event.mCurrentTarget = nullptr;
}

void EventDispatcher::dispatchEventWith(const QString& type, bool bubbles, const QVariant& data)
{
    Event event(type, bubbles, data);
    dispatchEvent(event);
}

void EventDispatcher::invoke(Event& event)
{
    auto it = mListeners.constFind(event.type());
    if (it == mListeners.constEnd() || it->empty())
        return;
    // Listeners may add or remove others, which changes the list or moves it within the hash. One
    // added now first runs at the next dispatch.
    const auto snapshot = *it;
    for (const auto& listener : snapshot) {
        if (listener->removed)
            continue;
        // The guard comes first: the dispatcher pointer is a plain one and may be read only while
        // the receiver exists.
        if (listener->guarded && (!listener->guard || (listener->receiverDispatcher &&
                                                       listener->receiverDispatcher->isDisposed())))
            continue;
        listener->handler(event);
        if (event.isImmediatePropagationStopped())
            break;
    }
}

} // namespace platform
