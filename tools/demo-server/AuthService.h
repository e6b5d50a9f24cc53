#pragma once

#include "ApiCall.h"

#include <QHash>
#include <QList>

namespace demo {

// Sign-in by SMS code, token issue, refresh and sign-out ("ClientAuthService"). The phone
// "+70000000000" is refused ("cas201"), and so is a fourth code request for one phone within a
// minute ("cas203").
class AuthService
{
public:
    static inline const QString REFUSED_PHONE = QStringLiteral("+70000000000");
    static constexpr int CODE_REQUESTS_PER_MINUTE = 3;

    explicit AuthService(Credentials& credentials) : mCredentials(credentials) {}

    void install(HandlerBook& book);
    // The refresh is answered "s152", as though its own token had run out.
    void setRefreshExpired(bool expired) { mRefreshExpired = expired; }

private:
    Answer sendCodeToPhone(const ApiCall& call);
    Answer createTokenBySession(const ApiCall& call);
    Answer refreshToken(const ApiCall& call);
    Answer deleteToken(const ApiCall& call);

    // Whether the phone has asked for codes too often in the last minute; counts this request.
    bool isTooQuick(const QString& phone);

    Credentials& mCredentials;
    QHash<QString, QList<qint64>> mCodeRequests; // by phone, milliseconds of a steady clock
    bool mRefreshExpired = false;
};

} // namespace demo
