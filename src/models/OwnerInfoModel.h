#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace app {

// One account of the holder, as the server lists them.
struct OwnerInfoModel
{
    // Format generation of menu data that names none.
    static constexpr qint32 DEFAULT_JSON_VERSION = 2;

    OwnerInfoModel() = default;
    explicit OwnerInfoModel(const QJsonValue& source);

    QString id; // names the account's cache folder
    QString city;
    QString name;
    QString logo;
    QString dataUrl; // the menu-data archive
    qint32 dataVersion = 0;
    std::optional<QJsonArray> deliveries; // delivery kinds, numbers or texts
    QString themeUrl;                     // the theme archive
    qint32 themeVersion = 0;
    QString appMinVersion; // lowest app version allowed to run
    QString appUrl;        // store page of the app
    QString appVersion;    // newest app version
    // 1: tell about a newer version once per version, 2: at every start, 0: never.
    qint32 appUpdateNotificationPeriod = 0;
    // 0 without a source, so that it never matches any menu data.
    qint32 jsonVersion = 0;
};

} // namespace app
