#pragma once

#include "controls/screens/ProfileListTabPage.h"

namespace app {

// The profile's saved delivery addresses, as the server keeps them (User's address history):
// a row per address with a delete button that asks the server at once to remove it; the row
// goes when the answer has removed the address. The rows are made again only when the number
// of addresses changes. The addresses are asked for while none have been answered since the
// last sign-out; a busy indicator shows while they are asked for, the empty picture and text
// when there are none.
class ProfileAddressesScreen : public ProfileListTabPage
{
    Q_OBJECT
public:
    ProfileAddressesScreen();

    void commitData() override;
    void checkLoadingStatus() override;

protected:
    void initialize() override;
};

} // namespace app
