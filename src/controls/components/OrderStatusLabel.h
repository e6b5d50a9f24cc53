#pragma once

#include "platform/toolkit/Label.h"

namespace app {

// An order's status: the translated name the menu data gives the status for the order's
// receiving type, bold, in that status's colour (black without one). It takes no style of
// the theme, since its colour is the status's own.
class OrderStatusLabel : public platform::Label
{
    Q_OBJECT
public:
    OrderStatusLabel();

    void setStatus(double status, double deliveryId);
};

} // namespace app
