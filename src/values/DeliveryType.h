#pragma once

namespace app {

// Delivery kinds, sent as "delivery": {"id": value} and used as ids of the account's kinds.
class DeliveryType
{
public:
    static constexpr int COURIER = 1;
    static constexpr int SELF = 2;
    static constexpr int RESTAURANT = 4;
};

} // namespace app
