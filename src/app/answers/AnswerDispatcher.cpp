/*
 * Routes request outcomes through two tables: handlers by result code, and fallbacks by service
 * and method for what no code handler took. Handlers work on one copy of the outcome, and the
 * screens get that same copy afterwards, with any changes made to it.
 */
#include "app/answers/AnswerDispatcher.h"

#include "app/stack/ScreenStack.h"
#include "common/controls/popups/BusyLoaderSink.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/screens/BaseScreen.h"
#include "controls/screens/LoadScreen.h"

namespace app {

using common::ApiEvent;

namespace {

// The separator keeps pairs apart that would otherwise join to the same text: "ab" with "c" and
// "a" with "bc" give "ab/c" and "a/bc".
QString requestKey(const QString& service, const QString& method)
{
    return service + u'/' + method;
}

} // namespace

AnswerDispatcher::AnswerDispatcher(ScreenStack& screens, common::BusyLoaderSink* busyLoader)
    : mScreens(screens), mBusyLoader(busyLoader)
{
}

void AnswerDispatcher::on(const QStringList& codes, CodeHandler handler)
{
    // Registering a code again replaces its earlier handler, so a code shared by two features
    // needs one handler that tells them apart.
    for (const QString& code : codes)
        mCodes.insert(code, handler);
}

void AnswerDispatcher::on(const QStringList& codes, const Handler& handler)
{
    // Wraps a handler that has no say over the record into one that always releases it. Naming
    // CodeHandler selects the other overload.
    on(codes, CodeHandler([handler](ApiEvent& event) {
           handler(event);
           return RecordFate::Remove;
       }));
}

void AnswerDispatcher::onUnhandled(const QString& service, const QString& method, Handler handler)
{
    mUnhandled.insert(requestKey(service, method), std::move(handler));
}

void AnswerDispatcher::api_eventHandler(const ApiEvent& outcome)
{
    ApiEvent event = outcome;
    if (mBusyLoader && !event.uid.isEmpty())
        mBusyLoader->removeRequestById(event.uid);
    if (event.type == ApiEvent::FAULT_ERROR || event.type == ApiEvent::DATA_ERROR)
        new common::Toast(QStringLiteral("TOAST_FAULT_ERROR"));
    if (handle(event) == RecordFate::Remove && !event.uid.isEmpty())
        common::RequestManager::remove(event.uid);
    if (LoadScreen* load = mScreens.loadScreen())
        load->api_eventHandler(event);
    // An outcome without a uid reaches the loading screen above but not the base screen.
    if (!event.uid.isEmpty())
        if (BaseScreen* screen = mScreens.activeBaseScreen())
            screen->api_eventHandler(event);
}

AnswerDispatcher::RecordFate AnswerDispatcher::handle(ApiEvent& event)
{
    // A connection outcome skips both tables, even when its request has a fallback, but still goes
    // on to the screens.
    if (event.type == ApiEvent::INTERNET_CONNECTION)
        return RecordFate::Remove;
    if (event.type == ApiEvent::SUCCESS) {
        const auto found = mCodes.constFind(event.resultCode);
        if (found != mCodes.cend()) {
            // The handler is copied out of the table before it runs, because a handler that
            // registers another could move or replace the entry being executed.
            const CodeHandler handler = *found;
            return handler(event);
        }
    }
    if (event.request) {
        const auto fallback = mUnhandled.constFind(requestKey(event.request->service, event.request->method));
        if (fallback != mUnhandled.cend()) {
            const Handler handler = *fallback;
            handler(event);
        }
    }
    // Fallbacks cannot keep a record; that choice belongs to code handlers.
    return RecordFate::Remove;
}

} // namespace app
