#pragma once

#include "common/events/ApiEvent.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace common {
class BusyLoaderSink;
}

namespace app {

class ScreenStack;

// The one callback of the request layer. Every outcome takes the same path: off the busy
// loader; a fault or an unreadable answer shows the fault toast, a success goes to the
// handler of its result code; the request's record leaves the registry (unless the handler
// keeps it); then the loading screen, while active, and the active base screen get the
// outcome too, in that order, so that a screen the answer itself opened receives it.
class AnswerDispatcher
{
public:
    enum class RecordFate
    {
        Remove,
        Keep,
    };
    // A code's handler may shorten the answer's data for the screens that get it next.
    using CodeHandler = std::function<RecordFate(common::ApiEvent& event)>;
    using Handler = std::function<void(const common::ApiEvent& event)>;

    AnswerDispatcher(ScreenStack& screens, common::BusyLoaderSink* busyLoader);

    // The handler of each of the result codes, compared as exact texts.
    void on(const QStringList& codes, CodeHandler handler);
    void on(const QStringList& codes, const Handler& handler);
    // Outcomes of a service and method that no code handler takes: faults, unreadable
    // answers and unexpected codes.
    void onUnhandled(const QString& service, const QString& method, Handler handler);

    void api_eventHandler(const common::ApiEvent& event);

private:
    // Runs the code's handler, or else the request's fallback.
    RecordFate handle(common::ApiEvent& event);

    ScreenStack& mScreens;
    common::BusyLoaderSink* mBusyLoader;
    QHash<QString, CodeHandler> mCodes;
    QHash<QString, Handler> mUnhandled;
};

} // namespace app
