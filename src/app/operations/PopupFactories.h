#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace platform {
class DisplayObject;
}

namespace app {

// The pop-ups that the main controller opens but later parts of the app bring (the bonus
// points, the birthday picker, the app rating, the order review), by their screen id: each
// part registers its maker once. An id without a maker opens nothing.
class PopupFactories
{
public:
    // Makes and shows the pop-up for what it is opened with (a notification, an order id).
    using Maker = std::function<platform::DisplayObject*(const QVariant& argument)>;

    PopupFactories() = delete;

    static void add(const QString& screenId, Maker maker);
    // The new pop-up, or null when no maker is registered.
    static platform::DisplayObject* open(const QString& screenId, const QVariant& argument = {});

    // No makers. For tests.
    static void reset();
};

} // namespace app
