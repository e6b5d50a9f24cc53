/*
 * Builds pop-ups and connects them to the listener given at construction. open translates its keys
 * and passes on to openTexts, which builds the alert and ends in createAlert, where the listener
 * is attached and mOpened runs. listen attaches the listener without running mOpened, for pop-ups
 * built elsewhere.
 */
#include "app/stack/ShellAlerts.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/PopUpManager.h"
#include "theme/Assets.h"
#include "values/Operations.h"

namespace app {

using common::AlertPopup;
using common::LocaleManager;

ShellAlerts::ShellAlerts(Listener listener, std::function<void()> opened)
    : mListener(std::move(listener)), mOpened(std::move(opened))
{
}

AlertPopup* ShellAlerts::createAlert(AlertPopup* alert)
{
    // The alert is heard before mOpened runs, so an event it sends during that callback already
    // reaches the listener.
    listen(alert);
    mOpened();
    return alert;
}

AlertPopup* ShellAlerts::open(const QString& titleKey, const QString& textKey,
                              const QList<AlertPopup::Button>& buttonKeys, const common::RequestPtr& request)
{
    return openTexts(LocaleManager::getTranslate(titleKey), {}, LocaleManager::getTranslate(textKey),
                     buttonKeys, request);
}

AlertPopup* ShellAlerts::openTexts(const QString& title, const platform::Texture& picture,
                                   const QString& text, const QList<AlertPopup::Button>& buttonKeys,
                                   const common::RequestPtr& request)
{
    // The labels are translated here, while the operations pass through unchanged, since the
    // listener tells the buttons apart by them.
    QList<AlertPopup::Button> buttons;
    for (const AlertPopup::Button& button : buttonKeys)
        buttons.append({LocaleManager::getTranslate(button.label), button.operation});
    return createAlert(new AlertPopup(Assets::getQuad(), title, picture, text, buttons, request));
}

AlertPopup* ShellAlerts::openDismissable(const QString& titleKey, const QString& textKey)
{
    return open(titleKey, textKey, {{QStringLiteral("ALERT_BUTTON_DESTROY"), Operations::DESTROY}});
}

void ShellAlerts::listen(platform::DisplayObject* popUp)
{
    popUp->addEventListener(common::CustomEvent::EVENT, this, mListener);
}

void ShellAlerts::hideAlertsTitled(const QString& title)
{
    platform::PopUpManager* layer = platform::PopUpManager::current();
    if (!layer)
        return;
    // Titles are compared as shown, so an alert made by open is found by its translated title, not
    // by its key.
    for (AlertPopup* alert : layer->popUpsOf<AlertPopup>())
        if (alert->title() == title)
            alert->hide();
}

} // namespace app
