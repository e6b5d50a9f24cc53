#pragma once

#include "platform/engine/Event.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace platform {

// Synchronous events by type: every listener runs before dispatchEvent returns.
// A listener is a member function of a receiver, a free function, or a handler bound to a
// context object. Registering the same member or free function twice for one type has no
// effect. A listener whose receiver or context is gone (or disposed) never runs.
class EventDispatcher
{
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <class R, class E> void addEventListener(const QString& type, R* receiver, void (R::*method)(E&))
    {
        static_assert(std::is_base_of_v<QObject, R>, "a receiver is a QObject, so that its end is seen");
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or a subclass");
        Listener listener;
        listener.key = memberKey(receiver, method);
        listener.guard = receiver;
        listener.guarded = true;
        if constexpr (std::is_base_of_v<EventDispatcher, R>)
            listener.receiverDispatcher = receiver;
        listener.handler = [receiver, method](Event& event) {
            if (auto* typed = dynamic_cast<E*>(&event))
                (receiver->*method)(*typed);
        };
        add(type, std::move(listener));
    }

    template <class R, class E>
    void removeEventListener(const QString& type, R* receiver, void (R::*method)(E&))
    {
        remove(type, memberKey(receiver, method));
    }

    void addEventListener(const QString& type, void (*function)(Event&));
    void removeEventListener(const QString& type, void (*function)(Event&));

    // Each call adds a listener; removeEventListeners(type, context) takes them off.
    void addEventListener(const QString& type, const QObject* context, Handler handler);
    void removeEventListeners(const QString& type, const QObject* context);

    // Every listener of the type, or every listener at all for a null type.
    void removeEventListeners(const QString& type = QString());
    bool hasEventListener(const QString& type) const;

    void dispatchEvent(Event& event);
    // Sends the event to this dispatcher and, when it bubbles, along the given way up in place
    // of the one it has now (a touch keeps the way it began on).
    void dispatchEventAlong(Event& event, std::span<EventDispatcher* const> wayUp);
    void dispatchEventWith(const QString& type, bool bubbles = false, const QVariant& data = {});

    // True once the dispatcher was disposed: its listeners elsewhere stop running.
    virtual bool isDisposed() const { return false; }

protected:
    // The next dispatcher on the way up for bubbling events.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Key
    {
        const void* receiver = nullptr;
        std::array<unsigned char, 16> function{};
        bool valid = false;
        bool operator==(const Key&) const = default;
    };

    struct Listener
    {
        Key key;
        QPointer<const QObject> guard;
        bool guarded = false;
        const EventDispatcher* receiverDispatcher = nullptr;
        Handler handler;
        bool removed = false;
    };

    template <class P> static Key functionKey(const void* receiver, P pointer)
    {
        static_assert(sizeof(P) <= 16);
        Key key;
        key.receiver = receiver;
        std::memcpy(key.function.data(), &pointer, sizeof(P));
        key.valid = true;
        return key;
    }
    template <class R, class M> static Key memberKey(R* receiver, M method)
    {
        return functionKey(static_cast<const void*>(receiver), method);
    }

    void add(const QString& type, Listener listener);
    void remove(const QString& type, const Key& key);
    // The chain starts with this dispatcher.
    void deliver(Event& event, std::span<EventDispatcher* const> chain);
    void invoke(Event& event);

    QHash<QString, std::vector<std::shared_ptr<Listener>>> mListeners;
};

} // namespace platform
