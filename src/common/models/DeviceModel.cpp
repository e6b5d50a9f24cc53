#include "common/models/DeviceModel.h"

namespace common {

namespace {

QJsonValue textOrNull(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

QJsonObject DeviceModel::toJson() const
{
    return {
        {QStringLiteral("deviceId"), textOrNull(deviceId)},     {QStringLiteral("os"), textOrNull(os)},
        {QStringLiteral("osVersion"), textOrNull(osVersion)},   {QStringLiteral("model"), textOrNull(model)},
        {QStringLiteral("brand"), textOrNull(brand)},           {QStringLiteral("appId"), textOrNull(appId)},
        {QStringLiteral("appVersion"), textOrNull(appVersion)},
    };
}

} // namespace common
