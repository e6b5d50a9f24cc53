#pragma once

#include <QJsonArray>

namespace app {

// The pick-up time grid the server sent last ("orc_1100": one day per entry with "date",
// "name", "interval", "workTime" and "isBusy"), and the cooking load the slot screen computed
// from the cart (slots an order takes), shared by the slot screen and the slot's re-check.
class OrderTimeGrid
{
public:
    OrderTimeGrid() = delete;

    static const QJsonArray& days();
    static void setDays(const QJsonArray& days);
    static int cookingUnits();
    static void setCookingUnits(int units);

    // No grid, no load. For tests.
    static void reset();
};

} // namespace app
