#pragma once

#include "models/OwnerInfoModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace app {

// The holder's settings and accounts, and the chosen account's settings as typed
// getters with fixed defaults. A switch is on when its value is exactly "Y".
class PlaceSettings
{
public:
    // Product list layouts of productContentType.
    static constexpr int product_content_default = 1;
    static constexpr int product_content_list_left = 2;
    static constexpr int product_content_list_width = 4;

    // Holder level, from the answer with the holder's accounts.
    static QJsonObject holderSettings();
    static void setHolderSettings(const QJsonObject& settings);
    static QJsonObject holderAppInfo();
    static void setHolderAppInfo(const QJsonObject& appInfo);
    static QJsonArray languages();
    static void setLanguages(const QJsonArray& languages);
    // The holder's accounts; the controller appends one per listed account.
    static QList<OwnerInfoModel>& ownersInfo();
    static void setOwnersInfo(const QList<OwnerInfoModel>& owners);
    // The chosen account; an unfilled record (empty id, jsonVersion 0) while none is chosen.
    static OwnerInfoModel& ownerInfo();
    // Nothing forgets the choice. Choosing another account also forgets the cart's
    // modifier sets, whose prices belong to the account's menu.
    static void setOwnerInfo(const std::optional<OwnerInfoModel>& owner);

    static bool deliveryAtStart();
    static bool storeOwnerId();
    static bool unionTheme();
    static qint32 unionThemeVersion();
    static QString unionThemeUrl();
    static QString multiaccountChildChoiceType();

    // Account switches.
    static bool isEnabledAuth();
    static bool isEnabledConfidencePanel();
    static bool isEnabledFavorites();
    static bool isEnabledFoodWeight();
    static bool isEnabledLoyalties();
    static bool isEnabledMultiple();
    static bool isEnabledOrderTime();
    static bool isEnabledOrderGps();
    static bool isEnabledOrderHouse();
    static bool isEnabledOrderEntrance();
    static bool isEnabledOrderFloor();
    static bool isEnabledOrderFlat();
    static bool isEnabledOrderPersons();
    static bool isEnabledOrderShortChange();
    static bool isEnabledOrderDiscont();
    static bool isEnabledOrderDeaf();
    static bool isEnabledPointsFromPlugin();
    static bool isEnabledPayInfo();
    static bool isEnabledProductDescription();
    static bool productNameWordWrap();

    // Required fields of the order forms; each needs its field enabled, except the street.
    static bool isRequiredOrderStreet();
    static bool isRequiredOrderHouse();
    static bool isRequiredOrderEntrance();
    static bool isRequiredOrderFloor();
    static bool isRequiredOrderFlat();
    static bool isRequiredOrderPersons();

    // Account values.
    static qint32 productContentType();
    static qint32 productDescriptionMaxHeight();
    static qint32 productNameHeight();
    static QString sectionType();
    static qint32 screenTransitionId();
    static QString multipleSplitter();
    static QString aboutHtml();
    static QString alfaPayUrl();
    static QString alfaReturnUrl();
    static QString alfaConfidenceUrl();
    static QString appConfidencePageUrl();
    static QString inviteUrl();
    static QString inviteText();
    static QString fbAppId();
};

} // namespace app
