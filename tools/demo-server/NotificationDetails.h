#pragma once

#include "ApiCall.h"

namespace demo {

// The details of the push messages a guest received ("NotificationController"): a message
// for each asked one, of the kind it was sent as (an order status tells that the order is on
// its way), and points messages of 50 points; a holder whose "loyalty" lists "bonuses"
// (fixtures/holders/<holder>.json) gets those for each asked points message instead.
class NotificationDetails
{
public:
    static constexpr int ORDER_STATUS = 256;
    static constexpr int BONUS = 1024;
    static constexpr int BONUS_POINTS = 50;

    void install(HandlerBook& book);

private:
    static Answer details(const ApiCall& call);
    static Answer loyaltyDetails(const ApiCall& call);
};

} // namespace demo
