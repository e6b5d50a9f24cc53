/*
 * Shows the user's saved addresses as rows of a profile tab and sends removal requests for them.
 * commitData() brings the rows up to date from User, requests the addresses if they have not been
 * checked yet, then updates the status and the scroll position.
 */
#include "controls/screens/ProfileAddressesScreen.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/renderers/ProfileAddressRenderer.h"
#include "data/User.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

ProfileAddressesScreen::ProfileAddressesScreen() : ProfileListTabPage(Screens::PROFILE_ADDRESSES) {}

void ProfileAddressesScreen::initialize()
{
    build({.renderer = [] { return new ProfileAddressRenderer; },
           .emptyPicture = Assets::emptyAddresses,
           .emptyMessageKey = QStringLiteral("SCREEN_PROFILE_ADDRESSES_MESSAGE_EMPTY")});
    // build() has to run first, since it prepares the list this handler is attached to. Row
    // operations other than removal are ignored.
    list()->addEventListener(common::CustomEvent::EVENT, this, [](platform::Event& event) {
        const QVariantMap row = event.data().toMap();
        if (row.value(QStringLiteral("operation")).toString() == Operations::REMOVE)
            ApiRequests::removeClientAddress(row.value(QStringLiteral("item")).value<AddressModel>().id);
    });
    commitData();
}

void ProfileAddressesScreen::commitData()
{
    if (!isBuilt())
        return;
    const QList<AddressModel>& addresses = User::addressHistory();
    // The provider is read without a null check, so the list needs one, even an empty one, from
    // build() on.
    if (addresses.size() != list()->dataProvider()->length()) {
        QVariantList rows;
        for (const AddressModel& address : addresses)
            rows.append(QVariant::fromValue(address));
        list()->setDataProvider(std::make_shared<platform::ListCollection>(rows));
    }
    if (!User::isCheckedProfileAddresses())
        ApiRequests::getProfileAddresses();
    // Comes after the request above, so that a request just started can already count as loading.
    checkLoadingStatus();
    // Done last, when the rows to scroll through are in place.
    restoreKeptScroll();
}

void ProfileAddressesScreen::checkLoadingStatus()
{
    // The first flag says whether an address request is under way, the second whether there are
    // addresses to show. Both can be true, for example when a request runs while earlier addresses
    // are still held.
    if (isBuilt())
        showStatus(
            !common::RequestManager::checkRequest(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES).isNull(),
            !User::addressHistory().isEmpty());
}

} // namespace app
