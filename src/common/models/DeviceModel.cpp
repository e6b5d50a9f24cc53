#include "common/models/DeviceModel.h"

#include "common/utils/Loose.h"

namespace common {

QJsonObject DeviceModel::toJson() const
{
    return {
        {QStringLiteral("deviceId"), Loose::fromText(deviceId)},
        {QStringLiteral("os"), Loose::fromText(os)},
        {QStringLiteral("osVersion"), Loose::fromText(osVersion)},
        {QStringLiteral("model"), Loose::fromText(model)},
        {QStringLiteral("brand"), Loose::fromText(brand)},
        {QStringLiteral("appId"), Loose::fromText(appId)},
        {QStringLiteral("appVersion"), Loose::fromText(appVersion)},
    };
}

} // namespace common
