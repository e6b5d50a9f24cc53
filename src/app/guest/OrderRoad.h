#pragma once

#include <functional>

namespace app {

class ScreenStack;

// The end of the road of an order: back to the first screen with a crossfade of a second, and
// the order forgotten (the cart emptied, no points to spend, no check, no current order).
class OrderRoad
{
public:
    static constexpr double RETURN_SECONDS = 1;

    explicit OrderRoad(ScreenStack& screens) : mScreens(screens) {}

    void returnToMain();
    static void forgetOrder();

    // The current order is paid: back to the first screen, the confirmation (which may still
    // read the order), the profile asked again (its points changed), the order forgotten. A bank
    // page's success and the bank's own word that the order is paid both end here.
    void paid(const std::function<void()>& confirmation);

private:
    ScreenStack& mScreens;
};

} // namespace app
