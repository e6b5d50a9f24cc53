#pragma once

namespace app {

// Payment systems: the ids of the payment choices the server lists for the check.
class PayTypes
{
public:
    static constexpr int MONEY = 1;
    static constexpr int ALFABANK = 2;
    static constexpr int CARD_TO_COURIER = 8;
    static constexpr int SBERBANK = 16;
};

} // namespace app
