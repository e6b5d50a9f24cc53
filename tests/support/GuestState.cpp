#include "support/GuestState.h"

#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/LoyaltySteps.h"
#include "data/PayCards.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "utils/MapTileSource.h"
#include "values/Deployment.h"

namespace testkit {

void forgetGuestState()
{
    app::ApiRequests::reset();
    app::User::reset();
    app::Place::reset();
    app::Cart::reset();
    app::LoyaltySteps::reset();
    app::PayCards::reset();
    app::App::reset();
    common::LocaleManager::reset();
    app::Deployment::reset();
    app::MapTileSource::reset();
    common::Device::reset();
}

} // namespace testkit
