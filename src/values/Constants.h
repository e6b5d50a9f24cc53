#pragma once

#include <QJsonObject>
#include <QString>

namespace app {

// Built-in values shared by every edition, the deployment settings, and the
// per-edition tables looked up by the running edition's identifier.
class Constants
{
public:
    // Deployment settings.
    static QString API_URL();
    static QString REACHABILITY_URL();
    static QString EULA_URL();
    // The road map's tile address, "{z}", "{x}" and "{y}" standing for the tile.
    static QString MAP_TILE_URL();
    static QString GCM_SENDER_ID();
    static QString VK_API_HOST();
    static QString VK_OAUTH_HOST();
    static QString FACEBOOK_HOST();
    // The page the network's share dialog returns to once the guest has shared.
    static QString FACEBOOK_SHARE_SUCCESS_URL();
    // The app store's web page of the app: its host, and what comes before the application
    // identifier in the app's name on that store.
    static QString APP_STORE_HOST();
    static QString APP_STORE_PACKAGE_PREFIX();

    // Phone rules.
    inline static const QString PHONE_CODE = QStringLiteral("+7");
    static constexpr int MIN_PHONE_DIGITS = 10;
    static constexpr int MAX_PHONE_DIGITS = 10;

    // Lists and order times; the lead times are minutes.
    static constexpr int LOADDING_LIST_ITEMS_AMOUNT = 50;
    static constexpr double SELF_DELIVERY_TIME_OFFSET = 0;
    static constexpr double COURIER_DELIVERY_TIME_OFFSET = 0;
    // The lead times in milliseconds.
    static constexpr double selfDeliveryOrderTimeOffset() { return SELF_DELIVERY_TIME_OFFSET * 60000; }
    static constexpr double courierDeliveryOrderTimeOffset() { return COURIER_DELIVERY_TIME_OFFSET * 60000; }

    // Keys of the guest state's in-memory settings map.
    inline static const QString CURRENT_NOTIFICATION_DISPLAY_OBJECT =
        QStringLiteral("CURRENT_NOTIFICATION_DISPLAY_OBJECT");
    inline static const QString ORDER_FOR_REPEAT = QStringLiteral("ORDER_FOR_REPEAT");

    // Section tile layouts.
    inline static const QString SECTION_TYPE_IMAGE = QStringLiteral("image");
    inline static const QString SECTION_TYPE_IMAGE_TEXT1 = QStringLiteral("image_text1");
    inline static const QString SECTION_TYPE_IMAGE_TEXT2 = QStringLiteral("image_text2");

    // Code-scanner states.
    inline static const QString STATE_CAMERA_NOT_SUPPORTED = QStringLiteral("notSupported");
    inline static const QString STATE_CAMERA_CHECKING = QStringLiteral("checking");
    inline static const QString STATE_CAMERA_NOT_ENABLED = QStringLiteral("notEnabled");

    inline static const QString ERROR_ORDER_CREATE_NEED_AUTH = QStringLiteral("_needAuth");
    inline static const QString DRAWER_TYPE_LINK = QStringLiteral("link");

    // Loyalty present kinds.
    inline static const QString loyaltyPresentBirthday = QStringLiteral("birthday");
    inline static const QString loyaltyPresentGroup = QStringLiteral("group");
    inline static const QString loyaltyPresentInvite = QStringLiteral("invite");
    inline static const QString loyaltyPresentFriendFirstBuy = QStringLiteral("friendFirstBuy");
    inline static const QString loyaltyPresentShareFriends = QStringLiteral("sharefriends");

    // The scrolling toolkit's fast deceleration.
    static constexpr double SCROLL_DECELERATION_RATE = 0.99;
    static constexpr bool NAVIGATION_DRAWER_CITY_CHOICE_VISIBLE = true;

    // Per-edition tables, looked up by the device's application identifier on every
    // call; an edition missing from a table gets the default.
    static int holder();
    static bool orderSelfTimeScreen();
    static bool orderCourierSavePhoneNumberFromProfile();
    static bool isEnabledSeparateMainAboutRendererLinkButton();
    // "title", "text" and "link" of the extra link block; empty when the edition has none.
    static QJsonObject separateMainAboutRendererLinkButtonData();
    static bool isEnabledMainAboutRendererSocialsSeparateColors();
    static bool isEnabledMainLoyaltyScreenHideAddBonuses();
    static bool orderOnePointForAllCities();
    static bool isEnabledIntercom();

    // The agreement address with the holder number in place of its first placeholder.
    static QString agreementUrl();
};

} // namespace app
