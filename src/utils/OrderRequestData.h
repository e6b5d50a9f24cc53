#pragma once

#include <QJsonObject>

#include <optional>

namespace app {

// The data of the check and of the order, read from the order draft, the cart and the
// chosen account. Which keys go, and the shape of some, follow the delivery kind.
class OrderRequestData
{
public:
    enum class Purpose
    {
        Check,
        Order
    };

    OrderRequestData() = delete;

    // Nothing for a delivery kind other than courier, self-pickup or in the restaurant.
    static std::optional<QJsonObject> build(Purpose purpose);
};

} // namespace app
