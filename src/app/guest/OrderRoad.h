#pragma once

#include <QString>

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
    // read the order), the profile asked again (its points changed), the order forgotten. Only the
    // bank's own word that the order is paid ends here.
    void paid(const std::function<void()>& confirmation);

    // The bank's page reached its success address, which is only the page's word: the bank is
    // asked for the order's payment state.
    void confirmPayment();
    // Whether the answer of that uid is the one to the last confirmation asked; it is then no
    // longer awaited.
    bool takeConfirmation(const QString& uid);

private:
    ScreenStack& mScreens;
    QString mConfirmation;
};

} // namespace app
