#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace platform {
class DisplayObject;
}

namespace app {

// The pop-ups that one part of the app opens but another part brings, by their screen id: the
// bonus points, the birthday picker, the app rating and the order review, opened by the main
// controller, and the choice among several geocoding results, opened by the courier form.
// Each maker is registered once, in ScreenRegistry::registerPopups. An id without a maker
// opens nothing.
//
// "geocodeManyResultsPopup" is opened with the "items" of the Geocode answer (a QJsonArray of
// {formatted_address, location {lat, lng}}). It shows itself and reports on itself, as
// operation events (CustomEvent::EVENT, not bubbling): {operation "APPLY", screen, item: the
// chosen result object, or the text "custom" when the address is not among the results} when
// the guest decides, and {operation "DESTROY", screen} once it has gone.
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
