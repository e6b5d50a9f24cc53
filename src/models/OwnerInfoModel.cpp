/*
 * Reads one account's details from JSON: its names, menu data, theme and app version settings.
 * There is no way back to JSON here.
 */
#include "models/OwnerInfoModel.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace app {

using common::Loose;

OwnerInfoModel::OwnerInfoModel(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOr(from["id"], QString());
    city = Loose::textOrEmpty(from["city"]);
    name = Loose::textOrEmpty(from["name"]);
    logo = Loose::textOrEmpty(from["logo"]);
    dataUrl = Loose::textOr(from["dataUrl"], QString());
    dataVersion = Loose::toInt(from["dataVersion"]);
    // Any object source sets the optional, with an empty array when the key is absent or not an
    // array. It stays unset only when no object was read.
    deliveries = from["deliveries"].toArray();
    themeUrl = Loose::textOr(from["themeUrl"], QString());
    themeVersion = Loose::toInt(from["themeVersion"]);
    appMinVersion = Loose::textOr(from["appMinVersion"], QString());
    appUrl = Loose::textOr(from["appUrl"], QString());
    appVersion = Loose::textOr(from["appVersion"], QString());
    appUpdateNotificationPeriod = Loose::toInt(from["appUpdateNotificationPeriod"]);
    jsonVersion = Loose::toInt(from["jsonVersion"]);
    // An object that gives no usable version is taken as generation 2, while a non-object returned
    // earlier and keeps 0.
    if (jsonVersion == 0)
        jsonVersion = DEFAULT_JSON_VERSION;
}

} // namespace app
