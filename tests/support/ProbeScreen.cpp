/*
 * Records what the app looks like when an answer reaches a screen, using probes registered under
 * the ids of real screens. The navigator builds a probe through its factory, and
 * api_eventHandler() appends a snapshot to seen for each event it gets. The alert helpers read
 * titles and message lines of open alerts, and the snapshot uses the first of them.
 */
#include "support/ProbeScreen.h"

#include "common/controls/ClBusyLoader.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/RequestManager.h"
#include "data/User.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/DisplayTree.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

namespace testkit {

using app::Screens;

const QStringList ProbeScreen::LATER_SCREENS{
    Screens::BROWSER,       Screens::FAVORITE,       Screens::FEEDBACK,       Screens::CART,
    Screens::CHECK,         Screens::DELIVERY,       Screens::DELIVERY_POINT, Screens::LOGIN,
    Screens::MAIN,          Screens::MENU,           Screens::NEWS,           Screens::ORDER_COURIER,
    Screens::ORDER_DETAILS, Screens::ORDER_PERSONAL, Screens::ORDER_SELF,     Screens::ORDER_SELF_TIME,
    Screens::PRESENT,       Screens::PRESENTS,       Screens::PRODUCT,        Screens::PROFILE};

void ProbeScreen::registerLaterScreens(common::ClStackScreenNavigator& navigator)
{
    // The factory keeps its own copy of the id and makes a new probe per call, so counters and
    // snapshots start fresh with each one.
    for (const QString& screen : LATER_SCREENS)
        navigator.addScreen(screen, [screen] { return new ProbeScreen(screen); });
}

ProbeScreen::ProbeScreen(const QString& screenId) : id(screenId)
{
    setTitle(screenId);
}

void ProbeScreen::api_eventHandler(const common::ApiEvent& event)
{
    Seen now;
    now.event = event;
    // With no busy loader, or one of another class, the cast gives null and onBusyLoader stays
    // false. Otherwise one request with the event's uid is enough to set it.
    if (auto* loader = dynamic_cast<common::ClBusyLoader*>(app::ApiRequests::busyLoader()))
        for (const common::RequestPtr& request : loader->requests())
            now.onBusyLoader |= request->uid == event.uid;
    now.registered = common::RequestManager::getRecord(event.uid) != nullptr;
    now.clientId = app::User::client().id;
    if (platform::PopUpManager* layer = platform::PopUpManager::current()) {
        // A toast without a bubble adds an empty string, so the length of the list still equals
        // the number of toasts.
        for (const common::Toast* toast : layer->popUpsOf<common::Toast>())
            now.toasts.append(toast->bubble() ? toast->bubble()->text() : QString());
        now.alerts = alertTitles(layer->popUpsOf<common::AlertPopup>());
    }
    seen.append(now);
}

StandInPopup::StandInPopup(const QString& screenId, const QVariant& opened)
    : BasePopup(screenId), argument(opened)
{
    // Creating the object is enough to open it. The argument is stored before this call, so code
    // that runs during opening can already read it.
    open(true, true);
}

QStringList alertTitles(const QList<common::AlertPopup*>& alerts)
{
    QStringList titles;
    for (const common::AlertPopup* alert : alerts)
        if (!alert->isClosing())
            titles.append(alert->title());
    return titles;
}

QStringList alertTexts(const QList<common::AlertPopup*>& alerts)
{
    QStringList texts;
    for (const common::AlertPopup* alert : alerts) {
        if (alert->isClosing())
            continue;
        // An alert with two regular labels gives two entries and one with none gives none, so
        // these indexes need not line up with alertTitles().
        for (const platform::Label* label : below<platform::Label>(alert))
            if (label->styleNames().contains(common::AlertPopup::STYLE_LABEL_REGULAR))
                texts.append(label->text());
    }
    return texts;
}

} // namespace testkit
