#pragma once

#include "ApiCall.h"

namespace demo {

// The signed-in guest's profile ("ProfileController"), kept per phone. A guest seen for the
// first time has the id "client-" and the phone's last four digits, and what the holder's
// "profiles" (fixtures/holders/<holder>.json) give for the phone ("+7" and ten digits): name,
// birthday, rank. A rank's "ttlIn" (seconds from the answer) becomes its "ttl", the end in
// seconds since 1970; "ttl": "never" stays as it is.
class ProfileService
{
public:
    void install(HandlerBook& book);

    // The profile of a signed-in call's guest, made at its first use.
    static QJsonObject& profileOf(const ApiCall& call);

    // Every save is refused ("prc301") while set.
    void setRefuseSaves(bool refuse) { mRefuseSaves = refuse; }

private:
    static Answer getProfile(const ApiCall& call);
    Answer saveProfile(const ApiCall& call) const;

    bool mRefuseSaves = false;
};

} // namespace demo
