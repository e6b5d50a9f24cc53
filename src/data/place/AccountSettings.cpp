/*
 * Turns the loosely typed settings object into plain fields in one pass, through a SettingsTable
 * and three small helpers for switches, texts and integers. The order of the assignments matters,
 * because some fields are worked out from fields set above them. The numbers and switches have no
 * initializers in the struct, so a new one must be assigned here or it stays indeterminate.
 */
#include "data/place/AccountSettings.h"

#include "data/place/PlaceSettings.h"
#include "data/place/SettingsTable.h"
#include "values/Constants.h"

namespace app {

AccountSettings::AccountSettings(const QJsonObject& settings)
{
    const SettingsTable table(settings);
    const auto on = [&table](const char* key) { return table.isOn(QString::fromLatin1(key)); };
    // A caller that names no fallback passes a null string as the fallback.
    const auto text = [&table](const char* key, const QString& fallback = QString()) {
        return table.text(QString::fromLatin1(key), fallback);
    };
    const auto integer = [&table](const char* key, qint32 fallback = 0) {
        return table.integer(QString::fromLatin1(key), fallback);
    };

    isEnabledAuth = on("MODE_OVENLARK_CLUB_AUTH_ENABLED");
    isEnabledConfidencePanel = on("PERSONAL_CONFIDENCE_PANEL_ENABLE");
    isEnabledFavorites = on("FAVORITES_ENABLED");
    isEnabledFoodWeight = on("MODE_OVENLARK_CLUB_ENABLE_WEIGHT");
    isEnabledLoyalties = on("LOYALTY_SYSTEM_ENABLED");
    isEnabledMultiple = on("MODE_OVENLARK_CLUB_ENABLE_GROUPING_BY_NAME");
    isEnabledOrderTime = on("MODE_OVENLARK_CLUB_ENABLE_DELIVERY_TIME");
    isEnabledOrderGps = on("MODE_OVENLARK_CLUB_ENABLE_GPS");
    isEnabledOrderHouse = on("MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE");
    isEnabledOrderEntrance = on("MODE_OVENLARK_CLUB_ENABLE_ENTRANCE");
    isEnabledOrderFloor = on("MODE_OVENLARK_CLUB_ENABLE_FLOOR");
    isEnabledOrderFlat = on("MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT");
    isEnabledOrderPersons = on("MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE");
    isEnabledOrderShortChange = on("MODE_OVENLARK_CLUB_ENABLE_SHORT_CHANGE");
    isEnabledOrderDiscont = on("MODE_OVENLARK_CLUB_ENABLE_DISCONT_CARDS");
    isEnabledOrderDeaf = on("MODE_OVENLARK_CLUB_DEAF_OPTION");
    isEnabledPointsFromPlugin = on("PLUGIN_POINTS_ENABLED");
    // Read through isOnUnlessN, not through the helper that serves the other switches, so keep it
    // apart from them.
    isEnabledPayInfo = table.isOnUnlessN(QStringLiteral("MODE_OVENLARK_CLUB_PAY_INFO_ENABLED"));
    productNameWordWrap = on("MODE_PERSONAL_PRODUCT_NAME_WORDWRAP");

    isRequiredOrderStreet = on("MODE_OVENLARK_CLUB_REQUIRED_INPUT_STREET");
    // A field can be required only while its input is shown: with the house input off, this is
    // false even if the required setting is on. The enabled flags must therefore be set first. The
    // street has no such flag here, so its setting decides alone.
    isRequiredOrderHouse = isEnabledOrderHouse && on("MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE");
    isRequiredOrderEntrance = isEnabledOrderEntrance && on("MODE_OVENLARK_CLUB_REQUIRED_ENTRANCE");
    isRequiredOrderFloor = isEnabledOrderFloor && on("MODE_OVENLARK_CLUB_REQUIRED_INPUT_FLOOR");
    isRequiredOrderFlat = isEnabledOrderFlat && on("MODE_OVENLARK_CLUB_REQUIRED_FLAT");
    isRequiredOrderPersons = isEnabledOrderPersons && on("MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS");

    productContentType =
        integer("MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", PlaceSettings::product_content_default);
    // Needs productContentType from the line above. With the default content type the description
    // stays off, whatever its own switch says.
    isEnabledProductDescription = productContentType != PlaceSettings::product_content_default &&
                                  on("MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED");
    productDescriptionMaxHeight = integer("MODE_PERSONAL_PRODUCT_DESCRIPTION_MAXHEIGHT");
    productNameHeight = integer("MODE_PERSONAL_FIXED_PRODUCT_NAME_HEIGHT");
    sectionType = text("MODE_PERSONAL_SECTION_TYPE", Constants::SECTION_TYPE_IMAGE_TEXT1);
    screenTransitionId = integer("MODE_OVENLARK_CLUB_APP_TRANSITION", 128);
    multipleSplitter = text("MODE_OVENLARK_CLUB_GROUPING_BY_NAME_SPLITTER", QStringLiteral(""));
    aboutHtml = text("MODE_OVENLARK_CLUB_PAGE_LANG_ABOUT_APPLICATION", QStringLiteral(""));
    alfaPayUrl = text("MODE_OVENLARK_CLUB_PAGE_LANG_ALFA_PAY", QStringLiteral(""));
    alfaReturnUrl = text("MODE_OVENLARK_CLUB_PAGE_LANG_ALFA_RETURN", QStringLiteral(""));
    alfaConfidenceUrl = text("MODE_OVENLARK_CLUB_PAGE_LANG_ALFA_CONFIDENCE", QStringLiteral(""));
    // Only the exact text "1" chooses the policy page, and it is also the fallback when the
    // setting is absent; "0", for example, chooses the personal page.
    const bool policyPage = text("MODE_OVENLARK_CLUB_MENU_CONFIDENCE_SHOW", QStringLiteral("1")) == u"1";
    // Just the chosen key is read. When it is absent, the other address is not tried in its place.
    confidencePageUrl = text(policyPage ? "MODE_OVENLARK_CLUB_CONFIDENCE_POLICY_URL"
                                        : "MODE_OVENLARK_CLUB_MENU_CONFIDENCE_PERSONAL_PAGE");
    inviteUrl = text("MODE_OVENLARK_CLUB_INVITE_REFERRER");
    inviteText = text("MODE_OVENLARK_CLUB_LANG_INVITE_REFERRER_TEXT");
    fbAppId = text("MODE_OVENLARK_CLUB_FB_APP_ID");
}

} // namespace app
