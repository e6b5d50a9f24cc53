/*
 * Keeps the guest's sign-in going when the server reports an expired or refused token. An "s152"
 * parks its request in TokenRefresh; the refresh's answer then either stores new tokens and
 * resumes what is parked, or signs the guest out and drops it.
 */
#include "app/answers/SessionAnswers.h"

#include "app/answers/AnswerDispatcher.h"
#include "app/answers/AnswerMessages.h"
#include "app/guest/GuestSignOut.h"
#include "data/App.h"
#include "data/User.h"
#include "utils/TokenRefresh.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"

namespace app {

using common::ApiEvent;

void SessionAnswers::install(AnswerDispatcher& answers)
{
    answers.on({"s151"}, [](const ApiEvent&) {
        if (User::isAuthed())
            AnswerMessages::toast(QStringLiteral("toast_s151"));
    });
    answers.on({"s152"}, AnswerDispatcher::CodeHandler([](const ApiEvent& event) {
                   // Parked, the refresh would wait for itself and hold every later call.
                   if (TokenRefresh::isRefresh(event.request)) {
                       // Passing "cas401" gives the guest the same toast as a refresh refused with
                       // that code.
                       refuseRefresh(QStringLiteral("cas401"));
                       return AnswerDispatcher::RecordFate::Remove;
                   }
                   // The record is kept because the parked request is known by its uid alone and
                   // must still be there to be sent again.
                   TokenRefresh::park(event.uid);
                   return AnswerDispatcher::RecordFate::Keep;
               }));
    answers.on({"cas400"}, &SessionAnswers::refreshed);
    answers.on({"cas401", "cas402", "cas403"},
               [](const ApiEvent& event) { refuseRefresh(event.resultCode); });
    answers.onUnhandled(ApiService::CLIENT_AUTH, ApiMethod::REFRESH_TOKEN,
                        [](const ApiEvent&) { TokenRefresh::drop(); });
}

void SessionAnswers::keepTokens(const QJsonObject& tokens)
{
    User::setIsAuthed(true);
    User::auth().token = tokens.value("token").toString();
    User::auth().refreshToken = tokens.value("refreshToken").toString();
    App::writeToStorage();
}

void SessionAnswers::refreshed(const ApiEvent& event)
{
    // The new tokens must be stored before the waiting requests resume, or they would go out with
    // the expired one.
    keepTokens(event.data.toObject());
    TokenRefresh::resume();
}

void SessionAnswers::refuseRefresh(const QString& code)
{
    GuestSignOut::forget();
    AnswerMessages::codeToast(code);
    TokenRefresh::drop();
}

} // namespace app
