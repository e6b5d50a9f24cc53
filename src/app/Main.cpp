/*
 * Holds the app's parts together and brings them up. The constructor only connects them; init()
 * loads the state, opens the event bus and request layer, passes the phone's permission step and
 * then builds the display and sends the first requests. From then on bus events run through the
 * router and server answers through the dispatcher. The request layer and the bus keep callbacks
 * into this object, which the destructor takes back.
 */
#include "app/Main.h"

#include "app/stack/ScreenRegistry.h"
#include "app/startup/StartTrace.h"
#include "common/controls/ClBusyLoader.h"
#include "common/controls/ClIndicator.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/GpsManager.h"
#include "controls/screens/PopupAwareScreen.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/User.h"
#include "platform/device/DeviceServices.h"
#include "platform/toolkit/Drawers.h"
#include "theme/AppJson.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "utils/MainDispatcher.h"
#include "utils/MapTileSource.h"
#include "utils/pushnotifications/PushNotificationsHelper.h"
#include "values/Screens.h"

namespace app {

using common::Device;
using platform::Permission;
using platform::PermissionStatus;
using platform::ScreenTransition;

namespace {

constexpr double DRAWER_SECONDS = 0.4;
constexpr int SPINNER_FPS = 17;

// Handed to the busy loader as a function, so the loader makes the spinner itself and the primary
// colour is looked up at that call.
platform::DisplayObject* busySpinner()
{
    return new common::ClIndicator(Assets::loaderAtlas(), QStringLiteral("loader_"),
                                   AppTheme::color(QStringLiteral("color_primary")), SPINNER_FPS);
}

} // namespace

// The router needs the stack and the stack needs the router, so they reach each other through
// lambdas that look up the member only when called. The parts after them take references and
// depend on the order of declaration in the header.
Main::Main(const ServerAddresses& addresses)
    : mAddresses(addresses), mNavigator(new common::ClStackScreenNavigator), mDrawers(new platform::Drawers),
      mBusyLoader(new common::ClBusyLoader(busySpinner)),
      mRouter([this] { return mScreens.isTransitionActive(); }),
      mScreens(mNavigator, mDrawers, [this](platform::Event& event) { mRouter.eventHandler(event); }),
      mAlerts([this](platform::Event& event) { mRouter.eventHandler(event); },
              [this] {
                  // The cast gives null for a screen without pop-up handling and when no screen is
                  // active; then nothing is checked.
                  if (auto* page = dynamic_cast<PopupAwareScreen*>(mScreens.activeScreen()))
                      page->checkPopups();
              }),
      mAnswers(mScreens, mBusyLoader), mLocation(mScreens, mAlerts),
      mContent(mScreens, mAlerts, mLocation, this, mDrawers),
      mStartup(mScreens, mAlerts, mTheme, mContent, this,
               [this](const QVariantMap& data) { mRouter.routeMadeUp(data); }),
      mHolderAnswers(mScreens, mAlerts, mStartup), mStartupOperations(mScreens, mStartup, mHolderAnswers),
      mDispatch(mScreens, mAlerts, mRouter, mStartup, mDrawers)
{
    // The handlers are entered in the constructor's body, when all the parts exist, and so before
    // init() can let an event or answer in.
    mHolderAnswers.install(mAnswers);
    mStartupOperations.install(mRouter);
    mDispatch.install(mAnswers, mRouter);
}

Main::~Main()
{
    // These hooks are static and would outlive the controller. They are cleared before the members
    // go, so that a late answer or event does not call into a destroyed object.
    common::ApiManager::setCallbackListener(nullptr);
    common::GpsManager::callbackListener = nullptr;
    MainDispatcher::reset();
    ApiRequests::setBusyLoader(nullptr);
    Cart::setCartChangeCallback(nullptr);
    // Not yet on the display, the parts are still the controller's own.
    if (mDrawers && !mDrawers->parentObject())
        delete mDrawers.data();
    if (mBusyLoader && !mBusyLoader->parentObject())
        delete mBusyLoader.data();
}

// The logger interface asks for this method; messages are dropped.
void Main::log(const QString&, const QString&) {}

// On a phone this can run twice: the first pass stops at the permission question and the second
// starts again from the top. Everything before that step must therefore bear being repeated, while
// what follows it runs only on the pass that gets through.
void Main::init(bool check)
{
    // The file's name is given before the stored state is read, and the sign-in test below relies
    // on that state.
    App::init(STATE_FILE);
    App::readFromStorage();

    // Once: a second set-up after the permission question would have each bus event handled twice.
    if (!mBusHeard) {
        mBusHeard = true;
        MainDispatcher::init(common::CustomEvent::EVENT, [this](const common::CustomEvent& event) {
            mRouter.this_eventHandler(event.data());
        });
    }

    common::ApiManager::init(mAddresses.api, mAddresses.reachability);
    MapTileSource::setUrlTemplate(mAddresses.tiles);
    common::ApiManager::setCallbackListener(
        [this](const common::ApiEvent& event) { mAnswers.api_eventHandler(event); });

    // Nothing is sent and no device description is made before the phone's step is over.
    if (Device::isMobile() && !setUpPhone(check))
        return;

    User::setInstallReferrerParams({{"utm_campaign", "invitation"}, {"utm_content", ""}});
    // The guest counts as signed in only with a token, a login and a password all stored; a token
    // without a password does not do.
    User::setIsAuthed(!User::auth().token.isEmpty() && !User::login().login.isEmpty() &&
                      !User::login().password.isEmpty());
    AppJson::addTranslations();
    StartTrace::mark(QStringLiteral("built-in texts"));

    ScreenRegistry::registerScreens(*mNavigator);
    ScreenRegistry::registerPopups();
    mDrawers->setContent(mNavigator);
    mDispatch.attachNavigationDrawer();
    mDrawers->setClipsChildren(false);
    mDrawers->setLeftDrawerToggleEventType(common::CustomEvent::TOGGLE_MENU);
    mDrawers->setToggleDuration(DRAWER_SECONDS);

    // The theme is in use before the first screen is pushed, so the loading screen is made under
    // it.
    mTheme.useBuiltIn();
    StartTrace::mark(QStringLiteral("built-in theme"));
    common::ApiManager::checkInternetStatus();
    ApiRequests::setBusyLoader(mBusyLoader);

    // From here the drawers have a parent and belong to the display, so the destructor no longer
    // deletes them itself.
    addChild(mDrawers);
    mScreens.push(Screens::LOAD, ScreenTransition::fadeIn(0));

    // The requests go last: addresses, answer listener, busy box and loading screen are all in
    // place when an answer arrives.
    ApiRequests::getObjects();
    ApiRequests::getStartNotifications();
}

bool Main::setUpPhone(bool check)
{
    // Kept in a member and made once, because the guest's answer may come long after this method
    // has returned.
    if (!mPermission)
        mPermission = platform::DeviceServices::createPermissionChecker();
    if (check) {
        if (mPermission->check(Permission::PhoneState) != PermissionStatus::Granted) {
            // The set-up runs again once the guest has answered, without asking again.
            mPermission->request(Permission::PhoneState, [this](bool granted) {
                Device::setGrantedReadPhoneState(granted);
                // Runs after a refusal too. With check false the second pass skips the question,
                // so a refusal cannot lead to asking in a loop.
                init(false);
            });
            // Ends the outer init(), since the callback's own call does the rest. Even an answer
            // given during the request leaves just one pass that builds the display.
            return false;
        }
        Device::setGrantedReadPhoneState(true);
    }
    // Made only once the permission step is over, so the pointer is still null while the question
    // is open.
    mPushNotificationsHelper = std::make_unique<PushNotificationsHelper>(
        this, PushNotificationsHelper::Requests{&ApiRequests::registerPushToken, &ApiRequests::getDetails,
                                                &ApiRequests::getLoyaltyDetails});
    LiveTheme::styleStatusBar();
    return true;
}

QString Main::activeScreenId() const
{
    return mScreens.activeScreenId();
}

common::AlertPopup* Main::createAlert(common::AlertPopup* alert)
{
    return mAlerts.createAlert(alert);
}

// Each return to the foreground checks the connection again and, where push is supported and
// authorised, registers the device anew.
void Main::this_activateHandler()
{
    common::ApiManager::checkInternetStatus();
    // The helper exists on a phone only.
    if (mPushNotificationsHelper && mPushNotificationsHelper->isSupported() &&
        mPushNotificationsHelper->authorisationStatus() == PushNotificationsHelper::STATUS_AUTHORISED)
        mPushNotificationsHelper->registerDevice();
}

void Main::this_deactivateHandler() {}

} // namespace app
