/*
 * Handles the choices made while the app starts: the language, the account and the repeat of a
 * load. install() registers one row for each of them, and the handlers change the stored user and
 * app data before they let the StartupSequence go on. The language row also serves a change made
 * later, when the loading screen is no longer the root. The repeat clears what is left of the
 * earlier load before it asks for the objects again.
 */
#include "app/operations/StartupOperations.h"

#include "app/answers/HolderAnswers.h"
#include "app/operations/OperationRouter.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/StartupSequence.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/screens/LoadScreen.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Operations.h"
#include "values/Screens.h"
#include "values/States.h"

#include <QJsonObject>

namespace app {

using common::RequestManager;

StartupOperations::StartupOperations(ScreenStack& screens, StartupSequence& startup,
                                     const HolderAnswers& answers)
    : mScreens(screens), mStartup(startup), mAnswers(answers)
{
}

void StartupOperations::install(OperationRouter& router)
{
    router.addRows(Screens::LANGUAGE, {{Operations::LOCALE, false,
                                        [this](const QVariantMap& data) { language_localeHandler(data); }}});
    router.addRows(Screens::PLACES, {{Operations::APPLY, false,
                                      [this](const QVariantMap& data) { places_applyHandler(data); }}});
    router.addRows(Screens::LOAD,
                   {{Operations::REPEAT, false, [this](const QVariantMap&) { load_repeatHandler(); }}});
}

void StartupOperations::language_localeHandler(const QVariantMap& data)
{
    const QString code = data.value("item").toJsonObject().value("code").toString();
    // Choosing the current language again keeps the histories and sends no requests. For a new one
    // the locale is set first, so that both requests are made under it, and the old histories are
    // dropped before their answers can come.
    if (code != common::LocaleManager::locale()) {
        common::LocaleManager::setLocale(code);
        User::setOrdersHistory(std::nullopt);
        User::setAddressHistory(std::nullopt);
        ApiRequests::getProfileAddresses();
        ApiRequests::getProfileOrders();
    }
    // The choice is in the state file from now on: a later holder answer of this run (a
    // restaurant switch) does not ask again, as it would not after a restart.
    User::setStoredLocale(common::LocaleManager::locale());
    App::writeToStorage();
    // With the loading screen at the root, the start-up continues from here and the active screen
    // is recorded explicitly. Otherwise the language screen was opened over another one and is
    // simply left with the back transition.
    if (mScreens.rootScreenId() == Screens::LOAD) {
        mStartup.updatePlaceInfo();
        mScreens.recordScreenChange();
    } else {
        mScreens.pop(ScreenStack::transitionRightFunction());
    }
}

void StartupOperations::places_applyHandler(const QVariantMap& data)
{
    // A missing item, or one of another type, gives a default-constructed model.
    const OwnerInfoModel owner = data.value("item").value<OwnerInfoModel>();
    // The loaded mark is cleared and the owner taken before updatePlaceInfo(), so that it works on
    // the new account and does not count the former one's data as loaded. The id is written to
    // storage before that call too, so the choice is already kept when the update begins.
    mStartup.setDataLoaded(false);
    mStartup.takeOwner(owner);
    App::setStoredOwnerId(owner.id);
    App::writeToStorage();
    mStartup.updatePlaceInfo();
}

void StartupOperations::load_repeatHandler()
{
    // Cancelling and clearing come before getObjects(), so that the new request does not meet the
    // requests and downloads of the earlier attempt.
    StartupSequence::cancelHolderObjects();
    mStartup.downloads().clear();
    if (LoadScreen* load = mScreens.loadScreen())
        load->setCurrentState(States::STATE_LOADING);
    // The alert is found by its title in the current language, so the key here has to be the one
    // the alert was opened with.
    if (Place::ownerInfo().dataVersion == 0)
        ShellAlerts::hideAlertsTitled(
            common::LocaleManager::getTranslate(QStringLiteral("ALERT_TITLE_DATA_ERROR")));
    ApiRequests::getObjects();
    // Start notices that never came are asked for again, once at a time.
    if (!mAnswers.startNoticesAnswered() &&
        RequestManager::checkRequest(ApiService::NOTIFICATION, ApiMethod::GET_NOTIFICATIONS).isNull())
        ApiRequests::getStartNotifications();
}

} // namespace app
