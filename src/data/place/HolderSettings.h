#pragma once

#include <QJsonObject>
#include <QString>

namespace app {

// The holder-level settings that the app reads, typed, from the holder's settings
// object and its app object; empty objects give every default.
struct HolderSettings
{
    explicit HolderSettings(const QJsonObject& settings = QJsonObject(),
                            const QJsonObject& appInfo = QJsonObject());

    bool deliveryAtStart;
    bool storeOwnerId;
    bool unionTheme;
    qint32 unionThemeVersion;
    QString unionThemeUrl;
    QString multiaccountChildChoiceType;
};

} // namespace app
