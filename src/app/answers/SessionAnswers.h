#pragma once

#include "common/events/ApiEvent.h"

#include <QJsonObject>

namespace app {

class AnswerDispatcher;

// The answers about the sign-in that any request may get: "s151" (the server could not use
// the guest's credentials; a toast while signed in), "s152" (the token expired: the request
// waits while one refresh runs), and the refresh's own answers: "cas400" sends the waiting
// requests again with the new tokens; "cas401" to "cas403" sign the guest out and drop them, and
// so does an "s152" to the refresh itself, which must not wait for itself.
// A refresh that fails or brings an answer that cannot be read drops them too (the fault toast
// says so), so that the next expired token refreshes again.
class SessionAnswers
{
public:
    void install(AnswerDispatcher& answers);

    // The guest is signed in with the answer's "token" and "refreshToken"; the state file keeps them.
    static void keepTokens(const QJsonObject& tokens);

private:
    static void refreshed(const common::ApiEvent& event);
    // Signs out and drops the waiting calls, with the refusal's toast.
    static void refuseRefresh(const QString& code);
};

} // namespace app
