/*
 * Takes a loaded account to its first content screen. The order in startContent matters:
 * background and notices come up first, then the profile requests go out and location starts, then
 * the city and the restored choices are settled and written to storage, and last the stack is
 * reset to a screen picked from that data. The update notice is held back by a flag that lives as
 * long as the object and by a version remembered in User.
 */
#include "app/startup/ContentStart.h"

#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/EarlyStartWork.h"
#include "app/startup/LiveTheme.h"
#include "app/startup/LocationResults.h"
#include "app/startup/RestoredChoices.h"
#include "common/utils/AppVersion.h"
#include "common/utils/Device.h"
#include "common/utils/ImageScaler.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/GpsManager.h"
#include "controls/drawers/NavigationDrawer.h"
#include "controls/popups/StartNotifications.h"
#include "controls/popups/UpdateBlockerPopup.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Drawers.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/DeliveryType.h"
#include "values/Screens.h"

namespace app {

using common::Device;
using platform::ScreenTransition;

ContentStart::ContentStart(ScreenStack& screens, ShellAlerts& alerts, LocationResults& location,
                           platform::DisplayObject* root, platform::Drawers* drawers)
    : mScreens(screens), mAlerts(alerts), mLocation(location), mRoot(root), mDrawers(drawers)
{
}

void ContentStart::startContent()
{
    EarlyStartWork::dropUntaken();
    LiveTheme::styleStatusBar();
    showBackground();
    // listen attaches the listener only; the opened callback that createAlert runs is not called
    // for this pop-up.
    if (!User::startNotifications().isEmpty())
        mAlerts.listen(new StartNotifications(User::startNotifications()));
    showUpdateNotice();
    common::CacheManager::textureCache().clear();
    if (User::isAuthed()) {
        ApiRequests::getProfile();
        ApiRequests::getPlatius();
        ApiRequests::getProfileAddresses();
        ApiRequests::getProfileFavorites();
    }
    if (Device::isMobile()) {
        // Set before init, so that a result arriving during init is not missed. The callback
        // captures this object, which must therefore outlive its use by the location service.
        common::GpsManager::callbackListener = [this](const QJsonObject& result) {
            mLocation.gpsManager_eventHandler(result);
        };
        common::GpsManager::init();
    }
    const QList<IdObject> cities = Place::cities();
    // A single city is set before the validation, so that the restored address is matched against
    // that city's streets.
    if (cities.size() == 1)
        User::setCity(cities.first());
    RestoredChoices::validateRestoredData();
    // What the start chose by itself (the only language, account or city) is kept too.
    App::writeToStorage();
    mScreens.navigatorAddListeners(false);
    // Both conditions must hold for the pickup point screen to come first; otherwise the content
    // starts at MAIN.
    const bool pointFirst =
        Place::deliveryAtStart() && common::Loose::toInt(User::delivery().value("id")) == DeliveryType::SELF;
    if (pointFirst)
        mScreens.resetTo(Screens::DELIVERY_POINT, ScreenTransition::slideLeft());
    else
        mScreens.resetTo(Screens::MAIN, ScreenTransition::fadeOut());
}

void ContentStart::showBackground()
{
    // A repeated start disposes the previous background, which would otherwise stay in the root
    // beside the new one. mBg is a QPointer, so it reads null if the image was deleted elsewhere.
    if (mBg)
        mBg->dispose();
    mBg = common::ImageScaler::getImageFromTexture(Assets::backgroundTexture(), Device::stageWidth(),
                                                   Device::stageHeight(), Device::scaleFactor());
    mBg->setAlpha(0);
    mDrawers->restyle();
    if (auto* navigation = qobject_cast<NavigationDrawer*>(mDrawers->leftDrawer()))
        navigation->updateStyles();
    // Inserting at the drawers' own index puts the image right beneath them: with the drawers at
    // 2, it takes 2 and they move to 3.
    mRoot->addChildAt(mBg, mRoot->childIndex(mDrawers));
    platform::Tween::to(mBg, 0.3, {{"alpha", 1}});
}

void ContentStart::showUpdateNotice()
{
    const OwnerInfoModel& owner = Place::ownerInfo();
    // Goes on only when this object has not yet passed this check, a version is named, the period
    // is above 0 and the installed version compares lower than the named one.
    if (_updateNotificationShowed || owner.appVersion.isEmpty() || owner.appUpdateNotificationPeriod <= 0 ||
        common::AppVersion::compare(Device::appVersion(), owner.appVersion) >= 0)
        return;
    _updateNotificationShowed = true;
    const int period = owner.appUpdateNotificationPeriod;
    // Period 1 notifies once per version: with "2.0" remembered and "2.1" named the pop-up opens,
    // and the next run finds "2.1" on both sides and stays quiet. Period 2 ignores the remembered
    // version.
    if ((period == 1 && User::notifiedAvailableVersion() != owner.appVersion) || period == 2)
        new UpdateBlockerPopup(QStringLiteral("SCREEN_UPDATE_BLOCKER_TITLE_AVAILABLE"),
                               QStringLiteral("SCREEN_UPDATE_BLOCKER_TEXT_AVAILABLE"), owner.appUrl);
    // Stored after the comparison above, which needs the earlier value.
    User::setNotifiedAvailableVersion(owner.appVersion);
    App::writeToStorage();
}

} // namespace app
