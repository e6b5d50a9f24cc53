/*
 * Reacts to a location result by its "method" field: a permission answer starts the updates or
 * opens an alert, and a position is stored in User and stops them. Whatever the method, the result
 * then goes to the active base screen.
 */
#include "app/startup/LocationResults.h"

#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/utils/Device.h"
#include "common/utils/managers/GpsManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/BaseScreen.h"
#include "data/User.h"
#include "theme/Assets.h"
#include "values/Operations.h"

namespace app {

using common::GpsManager;
using common::LocaleManager;

LocationResults::LocationResults(ScreenStack& screens, ShellAlerts& alerts)
    : mScreens(screens), mAlerts(alerts)
{
}

void LocationResults::gpsManager_eventHandler(const QJsonObject& result)
{
    const QString method = result.value("method").toString();
    if (method == GpsManager::method_gps_permishions_check) {
        // Only the text of result_false counts as a refusal; any other answer starts the updates.
        if (result.value("result").toString() == GpsManager::result_false)
            showPermissionAlert();
        else
            GpsManager::start();
    } else if (method == GpsManager::method_gps_update || method == GpsManager::method_gps_last_location) {
        // Stored before the screen is told, so that the screen's handler finds the new position in
        // User.
        User::setLocation(result);
        GpsManager::stop();
    }
    // With no active base screen the result goes no further.
    if (BaseScreen* screen = mScreens.activeBaseScreen())
        screen->gpsManager_eventHandler(result);
}

void LocationResults::showPermissionAlert()
{
    QList<common::AlertPopup::Button> buttons{
        {LocaleManager::getTranslate(QStringLiteral("ALERT_BUTTON_DESTROY")), Operations::DESTROY}};
    // On iOS the alert has two buttons, DESTROY and GRANT; elsewhere it has DESTROY alone.
    if (common::Device::isIos())
        buttons.append(
            {LocaleManager::getTranslate(QStringLiteral("alert_button_grant")), Operations::GRANT});
    // Opened directly, not as the controller's common alert.
    mAlerts.listen(new common::AlertPopup(
        Assets::getQuad(), QString(), Assets::alertErrorTexture,
        LocaleManager::getTranslate(QStringLiteral("alert_text_no_gps_permissions")), buttons));
}

} // namespace app
