#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace platform {
class Event;
}

namespace app {

// The router of operation events ({screen, operation, and the operation's fields}): it picks
// the sender's group of rows by "screen", runs the first row of that group whose operation
// matches, and ignores an event without a row. A guarded row is dropped while the screen stack
// runs a transition.
class OperationRouter
{
public:
    using Action = std::function<void(const QVariantMap& data)>;

    struct Row
    {
        QString operation;
        bool guarded = false;
        Action action;
    };

    explicit OperationRouter(std::function<bool()> isTransitionActive);

    // Appends rows to the sender's group, after the rows it has.
    void addRows(const QString& sender, const QList<Row>& rows);

    // An event of a screen, a pop-up or the bus.
    void this_eventHandler(const QVariantMap& data);
    // The same for the engine's event, whose data is the map.
    void eventHandler(platform::Event& event);
    // An event the controller makes up itself, run at once even while a transition runs: a
    // step of the start-up must not be lost to a fade that happens to be under way.
    void routeMadeUp(const QVariantMap& data);

private:
    void route(const QVariantMap& data, bool guarded);

    std::function<bool()> mIsTransitionActive;
    QHash<QString, QList<Row>> mGroups;
};

} // namespace app
