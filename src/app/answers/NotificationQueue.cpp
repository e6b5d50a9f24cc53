/*
 * Feeds the single pop-up slot in User from the list of waiting notifications. showNotification
 * takes entries off the list until show fills the slot or the list is empty, and release empties
 * the slot and starts that loop again. An entry has already left the list when show looks at it,
 * so one that shows nothing is gone for good.
 */
#include "app/answers/NotificationQueue.h"

#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/utils/Loose.h"
#include "common/values/NotificationType.h"
#include "controls/popups/PopupFactories.h"
#include "controls/screens/PopupAwareScreen.h"
#include "data/User.h"
#include "platform/engine/DisplayObject.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::NotificationType;

NotificationQueue::NotificationQueue(ScreenStack& screens, ShellAlerts& alerts)
    : mScreens(screens), mAlerts(alerts)
{
}

void NotificationQueue::showNotification()
{
    while (!User::currentNotification()) {
        const std::optional<QJsonObject> head = User::takeFirstNotification();
        if (!head || show(*head))
            return;
    }
}

void NotificationQueue::release()
{
    // The slot must be emptied first: showNotification does nothing while it holds a pop-up.
    User::setCurrentNotification(nullptr);
    showNotification();
}

bool NotificationQueue::show(const QJsonObject& notification)
{
    switch (common::Loose::toInt(notification.value("documentType"))) {
    case NotificationType::FULL_PAGE:
    case NotificationType::ALERT:
    case NotificationType::OPEN_NEWS:
    case NotificationType::ORDER_STATUS: {
        // The body is "text", with "message" standing in when "text" is missing or empty.
        const QString text = notification.value("text").toString();
        User::setCurrentNotification(
            mAlerts.openTexts(notification.value("title").toString(), {},
                              text.isEmpty() ? notification.value("message").toString() : text,
                              {{QStringLiteral("ALERT_BUTTON_DESTROY"), Operations::DESTROY}}));
        return true;
    }
    case NotificationType::BONUS: {
        platform::DisplayObject* bonus = PopupFactories::open(Screens::POPUP_BONUS, notification);
        // Without a pop-up the slot stays empty, and false makes the caller's loop go on to the
        // next entry.
        if (!bonus)
            return false;
        if (auto* page = dynamic_cast<PopupAwareScreen*>(mScreens.activeScreen()))
            page->checkPopups();
        mAlerts.listen(bonus);
        ApiRequests::getTransactions();
        User::setCurrentNotification(bonus);
        return true;
    }
    default:
        return false;
    }
}

} // namespace app
