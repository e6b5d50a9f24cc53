/*
 * Reads the holder's switches, theme data and choice type into typed fields, all of which the
 * constructor must assign, as the struct gives them no initializers.
 */
#include "data/place/HolderSettings.h"

#include "data/place/SettingsTable.h"

namespace app {

HolderSettings::HolderSettings(const QJsonObject& settings, const QJsonObject& appInfo)
{
    const SettingsTable table(settings);
    deliveryAtStart = table.isOn(QStringLiteral("MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START"));
    storeOwnerId = table.isOnUnlessN(QStringLiteral("MODE_OVENLARK_CLUB_SAVE_ACCOUNT_SELECTION"));
    unionTheme = table.isOn(QStringLiteral("MODE_OVENLARK_CLUB_UNION_THEME"));
    unionThemeVersion = table.integer(QStringLiteral("themeVersion"));
    unionThemeUrl = table.text(QStringLiteral("themeUrl"));
    // This one comes from the app object, not from the settings, hence the second table.
    multiaccountChildChoiceType =
        SettingsTable(appInfo).text(QStringLiteral("MultiaccountChildChoiceType"), QStringLiteral("point"));
}

} // namespace app
