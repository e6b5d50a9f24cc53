#include "data/place/PlaceSettings.h"

#include "data/Cart.h"
#include "data/place/PlaceStore.h"
#include "values/Constants.h"

namespace app {

namespace {

const SettingsTable& account()
{
    return PlaceStore::instance().accountSettings;
}

const SettingsTable& holder()
{
    return PlaceStore::instance().holderSettingsTable;
}

} // namespace

QJsonObject PlaceSettings::holderSettings()
{
    return PlaceStore::instance().holderSettings;
}

void PlaceSettings::setHolderSettings(const QJsonObject& settings)
{
    PlaceStore& store = PlaceStore::instance();
    store.holderSettings = settings;
    store.holderSettingsTable = SettingsTable(settings);
}

QJsonObject PlaceSettings::holderAppInfo()
{
    return PlaceStore::instance().holderAppInfo;
}

void PlaceSettings::setHolderAppInfo(const QJsonObject& appInfo)
{
    PlaceStore& store = PlaceStore::instance();
    store.holderAppInfo = appInfo;
    store.holderAppInfoTable = SettingsTable(appInfo);
}

QJsonArray PlaceSettings::languages()
{
    return PlaceStore::instance().languages;
}

void PlaceSettings::setLanguages(const QJsonArray& languages)
{
    PlaceStore::instance().languages = languages;
}

QList<OwnerInfoModel>& PlaceSettings::ownersInfo()
{
    return PlaceStore::instance().ownersInfo;
}

void PlaceSettings::setOwnersInfo(const QList<OwnerInfoModel>& owners)
{
    PlaceStore::instance().ownersInfo = owners;
}

OwnerInfoModel& PlaceSettings::ownerInfo()
{
    std::optional<OwnerInfoModel>& owner = PlaceStore::instance().ownerInfo;
    if (!owner)
        owner.emplace();
    return *owner;
}

void PlaceSettings::setOwnerInfo(const std::optional<OwnerInfoModel>& owner)
{
    const QString previousId = ownerInfo().id;
    PlaceStore::instance().ownerInfo = owner;
    if (ownerInfo().id != previousId)
        Cart::clearModifiers();
}

bool PlaceSettings::deliveryAtStart()
{
    return holder().isOn(QStringLiteral("MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START"));
}

bool PlaceSettings::storeOwnerId()
{
    return holder().isOnUnlessN(QStringLiteral("MODE_OVENLARK_CLUB_SAVE_ACCOUNT_SELECTION"));
}

bool PlaceSettings::unionTheme()
{
    return holder().isOn(QStringLiteral("MODE_OVENLARK_CLUB_UNION_THEME"));
}

qint32 PlaceSettings::unionThemeVersion()
{
    return holder().integer(QStringLiteral("themeVersion"));
}

QString PlaceSettings::unionThemeUrl()
{
    return holder().text(QStringLiteral("themeUrl"));
}

QString PlaceSettings::multiaccountChildChoiceType()
{
    return PlaceStore::instance().holderAppInfoTable.text(QStringLiteral("MultiaccountChildChoiceType"),
                                                          QStringLiteral("point"));
}

bool PlaceSettings::isEnabledAuth()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_AUTH_ENABLED"));
}

bool PlaceSettings::isEnabledConfidencePanel()
{
    return account().isOn(QStringLiteral("PERSONAL_CONFIDENCE_PANEL_ENABLE"));
}

bool PlaceSettings::isEnabledFavorites()
{
    return account().isOn(QStringLiteral("FAVORITES_ENABLED"));
}

bool PlaceSettings::isEnabledFoodWeight()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_WEIGHT"));
}

bool PlaceSettings::isEnabledLoyalties()
{
    return account().isOn(QStringLiteral("LOYALTY_SYSTEM_ENABLED"));
}

bool PlaceSettings::isEnabledMultiple()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_GROUPING_BY_NAME"));
}

bool PlaceSettings::isEnabledOrderTime()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_DELIVERY_TIME"));
}

bool PlaceSettings::isEnabledOrderGps()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_GPS"));
}

bool PlaceSettings::isEnabledOrderHouse()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE"));
}

bool PlaceSettings::isEnabledOrderEntrance()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_ENTRANCE"));
}

bool PlaceSettings::isEnabledOrderFloor()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_FLOOR"));
}

bool PlaceSettings::isEnabledOrderFlat()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT"));
}

bool PlaceSettings::isEnabledOrderPersons()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE"));
}

bool PlaceSettings::isEnabledOrderShortChange()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_SHORT_CHANGE"));
}

bool PlaceSettings::isEnabledOrderDiscont()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_ENABLE_DISCONT_CARDS"));
}

bool PlaceSettings::isEnabledOrderDeaf()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_DEAF_OPTION"));
}

bool PlaceSettings::isEnabledPointsFromPlugin()
{
    return account().isOn(QStringLiteral("PLUGIN_POINTS_ENABLED"));
}

bool PlaceSettings::isEnabledPayInfo()
{
    return account().isOnUnlessN(QStringLiteral("MODE_OVENLARK_CLUB_PAY_INFO_ENABLED"));
}

bool PlaceSettings::isEnabledProductDescription()
{
    return productContentType() != product_content_default &&
           account().isOn(QStringLiteral("MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED"));
}

bool PlaceSettings::productNameWordWrap()
{
    return account().isOn(QStringLiteral("MODE_PERSONAL_PRODUCT_NAME_WORDWRAP"));
}

bool PlaceSettings::isRequiredOrderStreet()
{
    return account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_REQUIRED_INPUT_STREET"));
}

bool PlaceSettings::isRequiredOrderHouse()
{
    return isEnabledOrderHouse() && account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE"));
}

bool PlaceSettings::isRequiredOrderEntrance()
{
    return isEnabledOrderEntrance() && account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_REQUIRED_ENTRANCE"));
}

bool PlaceSettings::isRequiredOrderFloor()
{
    return isEnabledOrderFloor() && account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_REQUIRED_INPUT_FLOOR"));
}

bool PlaceSettings::isRequiredOrderFlat()
{
    return isEnabledOrderFlat() && account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_REQUIRED_FLAT"));
}

bool PlaceSettings::isRequiredOrderPersons()
{
    return isEnabledOrderPersons() &&
           account().isOn(QStringLiteral("MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS"));
}

qint32 PlaceSettings::productContentType()
{
    return account().integer(QStringLiteral("MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT"),
                             product_content_default);
}

qint32 PlaceSettings::productDescriptionMaxHeight()
{
    return account().integer(QStringLiteral("MODE_PERSONAL_PRODUCT_DESCRIPTION_MAXHEIGHT"));
}

qint32 PlaceSettings::productNameHeight()
{
    return account().integer(QStringLiteral("MODE_PERSONAL_FIXED_PRODUCT_NAME_HEIGHT"));
}

QString PlaceSettings::sectionType()
{
    return account().text(QStringLiteral("MODE_PERSONAL_SECTION_TYPE"), Constants::SECTION_TYPE_IMAGE_TEXT1);
}

qint32 PlaceSettings::screenTransitionId()
{
    return account().integer(QStringLiteral("MODE_OVENLARK_CLUB_APP_TRANSITION"), 128);
}

QString PlaceSettings::multipleSplitter()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_GROUPING_BY_NAME_SPLITTER"), QStringLiteral(""));
}

QString PlaceSettings::aboutHtml()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_PAGE_LANG_ABOUT_APPLICATION"),
                          QStringLiteral(""));
}

QString PlaceSettings::alfaPayUrl()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_PAGE_LANG_ALFA_PAY"), QStringLiteral(""));
}

QString PlaceSettings::alfaReturnUrl()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_PAGE_LANG_ALFA_RETURN"), QStringLiteral(""));
}

QString PlaceSettings::alfaConfidenceUrl()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_PAGE_LANG_ALFA_CONFIDENCE"), QStringLiteral(""));
}

QString PlaceSettings::appConfidencePageUrl()
{
    const bool policyPage = account().text(QStringLiteral("MODE_OVENLARK_CLUB_MENU_CONFIDENCE_SHOW"),
                                           QStringLiteral("1")) == u"1";
    const QString url =
        account().text(policyPage ? QStringLiteral("MODE_OVENLARK_CLUB_CONFIDENCE_POLICY_URL")
                                  : QStringLiteral("MODE_OVENLARK_CLUB_MENU_CONFIDENCE_PERSONAL_PAGE"));
    return url.isNull() ? Constants::agreementUrl() : url;
}

QString PlaceSettings::inviteUrl()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_INVITE_REFERRER"));
}

QString PlaceSettings::inviteText()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_LANG_INVITE_REFERRER_TEXT"));
}

QString PlaceSettings::fbAppId()
{
    return account().text(QStringLiteral("MODE_OVENLARK_CLUB_FB_APP_ID"));
}

} // namespace app
