#pragma once

#include "common/events/CustomEvent.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace app {

// The app-wide bus for events of code outside the screen tree (push notices, the pickup-point
// screen). There is one instance, and getInstance is the only way to it.
class MainDispatcher
{
public:
    using Listener = std::function<void(const common::CustomEvent& event)>;

    static MainDispatcher& getInstance();

    // Adds a listener for that event type on the single instance.
    static void init(const QString& type, Listener listener);

    // Delivers at once to the type's listeners; with none the event is lost.
    static void dispatchEventWith(const QString& type, bool bubbles = false, const QVariantMap& data = {});

    // Drops every listener, for tests.
    static void reset();

    MainDispatcher(const MainDispatcher&) = delete;
    MainDispatcher& operator=(const MainDispatcher&) = delete;

private:
    MainDispatcher() = default;

    QHash<QString, QList<Listener>> mListeners;
};

} // namespace app
