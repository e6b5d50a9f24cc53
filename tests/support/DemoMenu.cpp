/*
 * Reads a demo menu from the Qt resources, fills in its file addresses and makes it the current
 * menu of app::Place. The placeholder is replaced in the raw text before parsing, so it is filled
 * in at any depth of the JSON.
 */
#include "support/DemoMenu.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"

#include <QFile>
#include <QJsonDocument>

namespace testkit {

QJsonObject demoMenu(const QString& name, const QString& filesUrl)
{
    QFile file(QStringLiteral(":/demo/fixtures/files/menus/%1/rc_menu.json").arg(name));
    // qFatal() ends the whole test run, so callers need not check for an empty menu after a
    // mistyped name.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the demo server has no menu %s", qPrintable(name));
    const QByteArray text = file.readAll().replace("{files}", filesUrl.toUtf8());
    return QJsonDocument::fromJson(text).object();
}

void loadDemoMenu(const QString& name, const QString& account, const QString& filesUrl,
                  const QJsonObject& settings)
{
    QJsonObject data = demoMenu(name, filesUrl);
    QJsonObject merged = data.value("settings").toObject();
    // Settings are merged key by key: a given key replaces the menu's, and the menu's other keys
    // stay.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        merged.insert(it.key(), it.value());
    data.insert("settings", merged);
    common::LocaleManager::setLocale(QStringLiteral("en_US"));
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", account}}));
    app::Place::setData(data);
}

} // namespace testkit
