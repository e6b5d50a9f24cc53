#pragma once

namespace app {

// What the app forgets when the guest signs out or the server ends the sign-in: the
// credentials and the PIN (the phone number stays), the profile with its points balance, the
// saved addresses, favourites, orders and points history, the saved bank cards and the
// privacy consent; then the state file is written. Nothing of one guest stays in memory for
// the next guest on the device.
class GuestSignOut
{
public:
    GuestSignOut() = delete;

    static void forget();
};

} // namespace app
