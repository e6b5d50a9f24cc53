/*
 * Resets the app's shared state so that one test leaves nothing behind for the next.
 * forgetTheRun() clears the transport, caches and other services and then calls forgetGuestState()
 * for the guest and account data. A new holder of shared state needs its reset added to one of the
 * two, or its values carry over between tests.
 */
#include "support/GuestState.h"

#include "common/theme/ThemeLoader.h"
#include "common/utils/Device.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/GpsManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/FeedbackReceipts.h"
#include "data/LoyaltySteps.h"
#include "data/PayCards.h"
#include "data/Place.h"
#include "data/User.h"
#include "theme/AppTheme.h"
#include "utils/Analytics.h"
#include "utils/ApiRequests.h"
#include "utils/MainDispatcher.h"
#include "utils/MapTileSource.h"
#include "values/Deployment.h"

namespace testkit {

// The deployment and the device facts go too, so a fixture that sets them has to do it after this
// call, as CatalogueFixture::SetUp() does.
void forgetGuestState()
{
    app::ApiRequests::reset();
    app::User::reset();
    app::FeedbackReceipts::reset();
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

void forgetTheRun()
{
    common::ApiManager::reset();
    common::RequestManager::clear();
    common::CacheManager::clear();
    common::ThemeLoader::reset();
    common::GpsManager::reset();
    app::Analytics::reset();
    app::MainDispatcher::reset();
    app::AppTheme::reset();
    forgetGuestState();
}

} // namespace testkit
