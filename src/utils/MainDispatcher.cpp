#include "utils/MainDispatcher.h"

namespace app {

MainDispatcher& MainDispatcher::getInstance()
{
    static MainDispatcher instance;
    return instance;
}

void MainDispatcher::init(const QString& type, Listener listener)
{
    getInstance().mListeners[type].append(std::move(listener));
}

void MainDispatcher::dispatchEventWith(const QString& type, bool bubbles, const QVariantMap& data)
{
    const common::CustomEvent event(type, bubbles, data);
    // A copy, so that a listener may add listeners while the event is delivered.
    const QList<Listener> listeners = getInstance().mListeners.value(type);
    for (const Listener& listener : listeners)
        listener(event);
}

void MainDispatcher::reset()
{
    getInstance().mListeners.clear();
}

} // namespace app
