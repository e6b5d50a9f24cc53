#include "values/Constants.h"

#include "common/utils/Device.h"
#include "values/Deployment.h"
#include "values/Patterns.h"

#include <QJsonValue>

namespace app {

namespace {

QString setting(const QString& key)
{
    return Deployment::settings().value(key).toString();
}

QString setting(const QString& group, const QString& key)
{
    return Deployment::settings().value(group).toObject().value(key).toString();
}

// The running edition's entry of one table; undefined when the edition is not listed.
QJsonValue edition(const QString& table)
{
    const QJsonObject editions = Deployment::settings().value(QStringLiteral("editions")).toObject();
    return editions.value(common::Device::appId()).toObject().value(table);
}

} // namespace

QString Constants::API_URL()
{
    return setting(QStringLiteral("apiUrl"));
}

QString Constants::REACHABILITY_URL()
{
    return setting(QStringLiteral("reachabilityUrl"));
}

QString Constants::EULA_URL()
{
    return setting(QStringLiteral("eulaUrl"));
}

QString Constants::MAP_TILE_URL()
{
    return setting(QStringLiteral("mapTileUrl"));
}

QString Constants::GCM_SENDER_ID()
{
    return setting(QStringLiteral("gcmSenderId"));
}

QString Constants::VK_API_HOST()
{
    return setting(QStringLiteral("socials"), QStringLiteral("vkApiHost"));
}

QString Constants::VK_OAUTH_HOST()
{
    return setting(QStringLiteral("socials"), QStringLiteral("vkOAuthHost"));
}

QString Constants::FACEBOOK_HOST()
{
    return setting(QStringLiteral("socials"), QStringLiteral("facebookHost"));
}

QString Constants::FACEBOOK_SHARE_SUCCESS_URL()
{
    return setting(QStringLiteral("socials"), QStringLiteral("shareSuccessUrl"));
}

QString Constants::APP_STORE_HOST()
{
    return setting(QStringLiteral("appStore"), QStringLiteral("host"));
}

QString Constants::APP_STORE_PACKAGE_PREFIX()
{
    return setting(QStringLiteral("appStore"), QStringLiteral("packagePrefix"));
}

int Constants::holder()
{
    return edition(QStringLiteral("holder")).toInt(0);
}

bool Constants::orderSelfTimeScreen()
{
    return edition(QStringLiteral("orderSelfTimeScreen")).toBool(false);
}

bool Constants::orderCourierSavePhoneNumberFromProfile()
{
    return edition(QStringLiteral("orderCourierSavePhoneNumberFromProfile")).toBool(false);
}

bool Constants::isEnabledSeparateMainAboutRendererLinkButton()
{
    // An entry of any value turns the block on.
    return !edition(QStringLiteral("separateMainAboutRendererLinkButton")).isUndefined();
}

QJsonObject Constants::separateMainAboutRendererLinkButtonData()
{
    return edition(QStringLiteral("separateMainAboutRendererLinkButton")).toObject();
}

bool Constants::isEnabledMainAboutRendererSocialsSeparateColors()
{
    return edition(QStringLiteral("mainAboutRendererSocialsSeparateColors")).toBool(false);
}

bool Constants::isEnabledMainLoyaltyScreenHideAddBonuses()
{
    return edition(QStringLiteral("mainLoyaltyScreenHideAddBonuses")).toBool(false);
}

bool Constants::orderOnePointForAllCities()
{
    return edition(QStringLiteral("orderOnePointForAllCities")).toBool(false);
}

bool Constants::isEnabledIntercom()
{
    const QString intercomAppId = setting(QStringLiteral("intercomAppId"));
    return !intercomAppId.isEmpty() && common::Device::appId() == intercomAppId;
}

QString Constants::agreementUrl()
{
    return Patterns::replaceFirst(EULA_URL(), Patterns::OWNER_ID, QString::number(holder()));
}

} // namespace app
