/*
 * Finds the group of an event's sender and runs the first row whose operation matches, the public
 * entry points differing only in whether a row's guard counts.
 */
#include "app/operations/OperationRouter.h"

#include "platform/engine/Event.h"

namespace app {

OperationRouter::OperationRouter(std::function<bool()> isTransitionActive)
    : mIsTransitionActive(std::move(isTransitionActive))
{
}

void OperationRouter::addRows(const QString& sender, const QList<Row>& rows)
{
    // The first rows of a sender create its group.
    mGroups[sender].append(rows);
}

void OperationRouter::this_eventHandler(const QVariantMap& data)
{
    route(data, true);
}

void OperationRouter::eventHandler(platform::Event& event)
{
    this_eventHandler(event.data().toMap());
}

void OperationRouter::routeMadeUp(const QVariantMap& data)
{
    route(data, false);
}

void OperationRouter::route(const QVariantMap& data, bool guarded)
{
    const auto group = mGroups.constFind(data.value("screen").toString());
    if (group == mGroups.cend())
        return;
    const QString operation = data.value("operation").toString();
    for (const Row& row : *group) {
        if (row.operation != operation)
            continue;
        // A dropped event ends the search here, so a later row with the same operation does not
        // run in place of the guarded one.
        if (guarded && row.guarded && mIsTransitionActive())
            return;
        // A copy: the action may add rows or route again.
        const Action action = row.action;
        action(data);
        return;
    }
}

} // namespace app
