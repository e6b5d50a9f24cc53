#pragma once

#include <QJsonObject>
#include <QString>

namespace common {

// The device description every request and analytics batch carries.
struct DeviceModel
{
    QString deviceId = QStringLiteral("");
    QString os = QStringLiteral("");
    QString osVersion = QStringLiteral("");
    QString model = QStringLiteral("");
    QString brand = QStringLiteral("");
    QString appId;
    QString appVersion;

    // The seven fields as keys; unset texts become null.
    QJsonObject toJson() const;
};

} // namespace common
