#pragma once

#include "ApiCall.h"

namespace demo {

// The details of the push messages a guest received ("NotificationController"): a message
// for each asked one, of the kind it was sent as, and points messages of 50 points.
class NotificationDetails
{
public:
    static constexpr int BONUS = 1024;
    static constexpr int BONUS_POINTS = 50;

    void install(HandlerBook& book);

private:
    static Answer details(const ApiCall& call);
    static Answer loyaltyDetails(const ApiCall& call);
};

} // namespace demo
