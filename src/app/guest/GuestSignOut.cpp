/*
 * Resets the guest's data in User and PayCards and then saves the state.
 */
#include "app/guest/GuestSignOut.h"

#include "data/App.h"
#include "data/PayCards.h"
#include "data/User.h"

namespace app {

void GuestSignOut::forget()
{
    User::setIsAuthed(false);
    User::setAuth(common::AuthModel());
    User::login().password = QStringLiteral("");
    User::setClient();
    // NaN compares unequal even to itself, so a cleared balance has to be tested with qIsNaN, not
    // with ==.
    User::setPlatius(qQNaN());
    User::setFavoriteProducts();
    User::setAddressHistory(std::nullopt);
    User::setOrdersHistory(std::nullopt);
    User::setLoyaltyHistory(std::nullopt);
    User::setIsCheckedProfileAddresses(false);
    User::setIsCheckedProfileFavorites(false);
    User::setConfirmAppPolicy(false);
    PayCards::setItems(std::nullopt);
    User::setPayCard();
    // Written last, so that the state is saved after all the resets.
    App::writeToStorage();
}

} // namespace app
