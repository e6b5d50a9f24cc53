#pragma once

#include "ApiCall.h"

namespace demo {

// Sign-in by SMS code, token issue, refresh and sign-out ("ClientAuthService").
class AuthService
{
public:
    explicit AuthService(Credentials& credentials) : mCredentials(credentials) {}

    void install(HandlerBook& book);

private:
    Answer sendCodeToPhone(const ApiCall& call);
    Answer createTokenBySession(const ApiCall& call);
    Answer refreshToken(const ApiCall& call);
    Answer deleteToken(const ApiCall& call);

    Credentials& mCredentials;
};

} // namespace demo
