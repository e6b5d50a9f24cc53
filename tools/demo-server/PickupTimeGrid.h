#pragma once

#include "ApiCall.h"

namespace demo {

// The pick-up time grid of a point ("OrderController"/"GetOrderTimeGrid"): today and
// tomorrow (UTC), open from 07:00 to 19:00 in slots of 15 minutes, nothing booked.
class PickupTimeGrid
{
public:
    static constexpr int INTERVAL_MINUTES = 15;

    void install(HandlerBook& book);

    static QJsonArray days(const QDate& today);
};

} // namespace demo
