/*
 * Gives typed access to settings that live in the PlaceStore singleton; nothing is cached here.
 * Holder values arrive as two raw JSON parts, and storing either one rebuilds the typed
 * HolderSettings that the holder getters read. Account getters read AccountSettings from the
 * store, which no setter here fills. The chosen account is an optional record that is created on
 * first access, and changing it can also reset the cart's modifiers.
 */
#include "data/place/PlaceSettings.h"

#include "data/Cart.h"
#include "data/place/PlaceStore.h"
#include "values/Constants.h"

namespace app {

namespace {

// Returns a reference into the store, so each getter sees the current settings and no copy of the
// whole structure is made.
const AccountSettings& account()
{
    return PlaceStore::instance().accountSettings;
}

const HolderSettings& holder()
{
    return PlaceStore::instance().holder;
}

} // namespace

QJsonObject PlaceSettings::holderSettings()
{
    return PlaceStore::instance().holderSettings;
}

// HolderSettings is derived from the settings and the app info together, so it is rebuilt here
// with the app info already stored. The two setters can therefore run in either order: whichever
// comes second builds from both parts. Writing store.holderSettings directly would leave the typed
// values stale.
void PlaceSettings::setHolderSettings(const QJsonObject& settings)
{
    PlaceStore& store = PlaceStore::instance();
    store.holderSettings = settings;
    store.holder = HolderSettings(settings, store.holderAppInfo);
}

QJsonObject PlaceSettings::holderAppInfo()
{
    return PlaceStore::instance().holderAppInfo;
}

// Mirror of setHolderSettings: the new app info is combined with the settings already stored.
void PlaceSettings::setHolderAppInfo(const QJsonObject& appInfo)
{
    PlaceStore& store = PlaceStore::instance();
    store.holderAppInfo = appInfo;
    store.holder = HolderSettings(store.holderSettings, appInfo);
}

QJsonArray PlaceSettings::languages()
{
    return PlaceStore::instance().languages;
}

void PlaceSettings::setLanguages(const QJsonArray& languages)
{
    PlaceStore::instance().languages = languages;
}

// The list is returned by reference, so appending to it changes the store directly. Copy it first
// if the changes should stay local.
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
    // Reading creates the blank record, so after the first call the optional in the store holds a
    // value even though no account is chosen. Test for an empty id to detect that state. The
    // returned reference should not be kept across setOwnerInfo, which may destroy or overwrite
    // the record.
    if (!owner)
        owner.emplace();
    return *owner;
}

void PlaceSettings::setOwnerInfo(const std::optional<OwnerInfoModel>& owner)
{
    // The id is copied before the assignment, because a reference to the record would already show
    // the new id at the comparison.
    const QString previousId = ownerInfo().id;
    PlaceStore::instance().ownerInfo = owner;
    // After nothing is stored, ownerInfo() makes a blank record, so going from id "5" to no
    // account counts as a change and clears the modifiers. Storing a refreshed record with the
    // same id keeps them.
    if (ownerInfo().id != previousId)
        Cart::clearModifiers();
}

bool PlaceSettings::deliveryAtStart()
{
    return holder().deliveryAtStart;
}

bool PlaceSettings::storeOwnerId()
{
    return holder().storeOwnerId;
}

bool PlaceSettings::unionTheme()
{
    return holder().unionTheme;
}

qint32 PlaceSettings::unionThemeVersion()
{
    return holder().unionThemeVersion;
}

QString PlaceSettings::unionThemeUrl()
{
    return holder().unionThemeUrl;
}

QString PlaceSettings::multiaccountChildChoiceType()
{
    return holder().multiaccountChildChoiceType;
}

// This and the following account getters do not follow setOwnerInfo by themselves: that call
// replaces the owner record but leaves accountSettings alone. They change when the store's
// accountSettings does.
bool PlaceSettings::isEnabledAuth()
{
    return account().isEnabledAuth;
}

bool PlaceSettings::isEnabledConfidencePanel()
{
    return account().isEnabledConfidencePanel;
}

bool PlaceSettings::isEnabledFavorites()
{
    return account().isEnabledFavorites;
}

bool PlaceSettings::isEnabledFoodWeight()
{
    return account().isEnabledFoodWeight;
}

bool PlaceSettings::isEnabledLoyalties()
{
    return account().isEnabledLoyalties;
}

bool PlaceSettings::isEnabledMultiple()
{
    return account().isEnabledMultiple;
}

bool PlaceSettings::isEnabledOrderTime()
{
    return account().isEnabledOrderTime;
}

bool PlaceSettings::isEnabledOrderGps()
{
    return account().isEnabledOrderGps;
}

bool PlaceSettings::isEnabledOrderHouse()
{
    return account().isEnabledOrderHouse;
}

bool PlaceSettings::isEnabledOrderEntrance()
{
    return account().isEnabledOrderEntrance;
}

bool PlaceSettings::isEnabledOrderFloor()
{
    return account().isEnabledOrderFloor;
}

bool PlaceSettings::isEnabledOrderFlat()
{
    return account().isEnabledOrderFlat;
}

bool PlaceSettings::isEnabledOrderPersons()
{
    return account().isEnabledOrderPersons;
}

bool PlaceSettings::isEnabledOrderShortChange()
{
    return account().isEnabledOrderShortChange;
}

bool PlaceSettings::isEnabledOrderDiscont()
{
    return account().isEnabledOrderDiscont;
}

bool PlaceSettings::isEnabledOrderDeaf()
{
    return account().isEnabledOrderDeaf;
}

bool PlaceSettings::isEnabledPointsFromPlugin()
{
    return account().isEnabledPointsFromPlugin;
}

bool PlaceSettings::isEnabledPayInfo()
{
    return account().isEnabledPayInfo;
}

bool PlaceSettings::isEnabledProductDescription()
{
    return account().isEnabledProductDescription;
}

bool PlaceSettings::productNameWordWrap()
{
    return account().productNameWordWrap;
}

bool PlaceSettings::isRequiredOrderStreet()
{
    return account().isRequiredOrderStreet;
}

// The getter checks nothing itself. That a required field is also enabled must already be settled
// in the stored value.
bool PlaceSettings::isRequiredOrderHouse()
{
    return account().isRequiredOrderHouse;
}

bool PlaceSettings::isRequiredOrderEntrance()
{
    return account().isRequiredOrderEntrance;
}

bool PlaceSettings::isRequiredOrderFloor()
{
    return account().isRequiredOrderFloor;
}

bool PlaceSettings::isRequiredOrderFlat()
{
    return account().isRequiredOrderFlat;
}

bool PlaceSettings::isRequiredOrderPersons()
{
    return account().isRequiredOrderPersons;
}

// The number is passed on without a range check, so code that branches on the product_content
// constants should allow for other values.
qint32 PlaceSettings::productContentType()
{
    return account().productContentType;
}

qint32 PlaceSettings::productDescriptionMaxHeight()
{
    return account().productDescriptionMaxHeight;
}

qint32 PlaceSettings::productNameHeight()
{
    return account().productNameHeight;
}

QString PlaceSettings::sectionType()
{
    return account().sectionType;
}

qint32 PlaceSettings::screenTransitionId()
{
    return account().screenTransitionId;
}

QString PlaceSettings::multipleSplitter()
{
    return account().multipleSplitter;
}

// The text is returned by value, so it stays valid after the account settings in the store are
// replaced.
QString PlaceSettings::aboutHtml()
{
    return account().aboutHtml;
}

QString PlaceSettings::alfaPayUrl()
{
    return account().alfaPayUrl;
}

QString PlaceSettings::alfaReturnUrl()
{
    return account().alfaReturnUrl;
}

QString PlaceSettings::alfaConfidenceUrl()
{
    return account().alfaConfidenceUrl;
}

QString PlaceSettings::appConfidencePageUrl()
{
    // Only a null address falls back to the common agreement page. An address that is set but
    // empty is returned as it is.
    const QString& url = account().confidencePageUrl;
    return url.isNull() ? Constants::agreementUrl() : url;
}

QString PlaceSettings::inviteUrl()
{
    return account().inviteUrl;
}

QString PlaceSettings::inviteText()
{
    return account().inviteText;
}

QString PlaceSettings::fbAppId()
{
    return account().fbAppId;
}

} // namespace app
