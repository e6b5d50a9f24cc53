#pragma once

#include "ApiCall.h"

namespace demo {

// The signed-in guest's profile ("ProfileController"), kept per phone.
class ProfileService
{
public:
    void install(HandlerBook& book);

private:
    static Answer getProfile(const ApiCall& call);
    static Answer saveProfile(const ApiCall& call);
};

} // namespace demo
