/*
 * Handles the two answers the start waits for, the holder's data and the start notices, and hands
 * control back to the startup sequence. The holder's data leads through the choice of language to
 * updatePlaceInfo(), and the notices lead to startInstance(). When either request fails, the
 * loading screen is switched to its repeat state.
 */
#include "app/answers/HolderAnswers.h"

#include "app/answers/AnswerDispatcher.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/StartTrace.h"
#include "app/startup/StartupSequence.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/LoadScreen.h"
#include "data/Place.h"
#include "data/User.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Operations.h"
#include "values/Screens.h"
#include "values/States.h"

#include <QJsonArray>

namespace app {

using common::ApiEvent;
using common::LocaleManager;
using common::Loose;

HolderAnswers::HolderAnswers(ScreenStack& screens, ShellAlerts& alerts, StartupSequence& startup)
    : mScreens(screens), mAlerts(alerts), mStartup(startup)
{
}

void HolderAnswers::install(AnswerDispatcher& answers)
{
    answers.on({"owc_100"}, [this](const ApiEvent& event) { holderObjects(event); });
    answers.on({"owc_101"}, [this](const ApiEvent&) { holderRefused(); });
    answers.on({"nos200", "nos201"}, [this](const ApiEvent& event) { startNotices(event); });
    // Answers no code takes (also a success without a code) end like unreadable ones.
    answers.onUnhandled(ApiController::OWNER, ApiMethod::GET_OBJECTS,
                        [this](const ApiEvent&) { showRepeat(); });
    answers.onUnhandled(ApiService::NOTIFICATION, ApiMethod::GET_NOTIFICATIONS,
                        [this](const ApiEvent&) { startNoticesMissing(); });
}

void HolderAnswers::holderObjects(const ApiEvent& event)
{
    StartTrace::mark(QStringLiteral("holder answer"));
    const QJsonObject data = event.data.toObject();
    Place::setHolderAppInfo(data.value("app").toObject());
    Place::setHolderSettings(data.value("settings").toObject());
    // The list sits one level down, in a "languages" object that has its own "languages" array.
    // Entries are picked by "code", the field chooseLanguage() reads.
    const QJsonArray languages =
        Loose::objectsWithId(data.value("languages").toObject().value("languages").toArray(), "code");
    Place::setLanguages(languages);

    const QJsonArray items = Loose::objectsWithId(data.value("items").toArray());
    if (items.isEmpty()) {
        mAlerts.openDismissable(QStringLiteral("alert_title_owc_100_no_items"),
                                QStringLiteral("alert_text_owc_100_no_items"));
        showRepeat();
    } else {
        for (const QJsonValue item : items)
            Place::ownersInfo().append(OwnerInfoModel(item));
    }
    chooseLanguage(languages);
}

// Decides by the stored locale and the number of languages. With no stored locale and two or more
// languages, the guest is asked. A single language is taken without asking. With none, or with
// several and a stored locale, the start goes straight on.
void HolderAnswers::chooseLanguage(const QJsonArray& languages)
{
    if (User::storedLocale().isEmpty() && languages.size() > 1) {
        // Sets the default before the language screen opens. Without an entry marked "Y" the
        // locale stays as it is; with several, the last one wins. The choice is not stored here,
        // so it does not count as the guest's own.
        for (const QJsonValue language : languages)
            if (language.toObject().value("is_default").toString() == "Y")
                LocaleManager::setLocale(language.toObject().value("code").toString());
        mScreens.push(Screens::LANGUAGE, platform::ScreenTransition::none());
        // Leaves without updatePlaceInfo(), so the start does not go on from here while the guest
        // is choosing.
        return;
    }
    // A sole language replaces even a stored locale, which may name one that is no longer offered.
    if (languages.size() == 1) {
        const QString code = languages.first().toObject().value("code").toString();
        LocaleManager::setLocale(code);
        User::setStoredLocale(code);
    }
    mStartup.updatePlaceInfo();
}

void HolderAnswers::holderRefused()
{
    mAlerts.open(QStringLiteral("alert_title_owc_101"), QStringLiteral("alert_text_owc_101"),
                 {{QStringLiteral("ALERT_BUTTON_OK"), Operations::DESTROY}});
    showRepeat();
}

void HolderAnswers::showRepeat()
{
    // Does nothing when the loading screen is not active, so a late failure does not disturb
    // another screen.
    if (LoadScreen* load = mScreens.loadScreen())
        load->setCurrentState(States::STATE_REPEAT);
}

void HolderAnswers::startNotices(const ApiEvent& event)
{
    QJsonArray notices;
    // Notices without a picture address are left out, also when the field is missing or not a
    // text: of three items with one empty "imgUrl", two are kept.
    for (const QJsonValue notice : event.data.toObject().value("items").toArray())
        if (!notice.toObject().value("imgUrl").toString().isEmpty())
            notices.append(notice);
    User::setStartNotifications(notices);
    // Remembers that an answer came, so that a later failed request neither clears these notices
    // nor starts the instance again.
    mStartNoticesAnswered = true;
    mStartup.setNotificationsChecked();
    mStartup.startInstance();
}

// Missing notices do not hold up the start: an empty list is stored, the check is marked as done
// and startInstance() is called as after a good answer. If notices arrived earlier, just the
// repeat state is set.
void HolderAnswers::startNoticesMissing()
{
    showRepeat();
    if (mStartNoticesAnswered)
        return;
    User::setStartNotifications({});
    mStartup.setNotificationsChecked();
    mStartup.startInstance();
}

} // namespace app
