#pragma once

#include "common/controls/popups/BusyLoaderSink.h"
#include "common/models/AuthModel.h"
#include "common/models/LoginModel.h"
#include "common/models/RequestModel.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace app {

// Every server call of the app: the send step that completes, signs, registers and posts
// a request, and one function per call that builds its request from the app's state.
class ApiRequests
{
public:
    using Clock = std::function<QDateTime()>;

    // The credentials signing uses at the moment of each sending.
    struct Credentials
    {
        common::AuthModel auth;
        common::LoginModel login;
    };
    using CredentialsSource = std::function<Credentials()>;

    ApiRequests() = delete;

    // Registers the request (a known uid keeps its record), writes "lang", "time",
    // "timestamp" and "timezoneOffset" from one clock reading, signs it when it is marked
    // signed, writes "clientInfo" and hands it to the transport. A re-send of the same
    // request keeps its uid and gets a new time and signature.
    static void sendRequest(const common::RequestPtr& request, const QString& url = {},
                            const QString& requestType = QStringLiteral("POST"));

    // Writes "token" and "signature" from the current credentials.
    static const common::RequestPtr& sign(const common::RequestPtr& request);

    // Trades the refresh token for a new token pair; signed, never on the busy loader.
    static void refreshToken();

    // The busy loader that requests the guest must wait for are shown on; none by default.
    static common::BusyLoaderSink* busyLoader();
    static void setBusyLoader(common::BusyLoaderSink* loader);

    static void setClock(Clock clock);
    static void setCredentialsSource(CredentialsSource source);
    static Credentials credentials();

    // The system clock, no credentials and no busy loader again, for tests.
    static void reset();
};

} // namespace app
