#include "support/CatalogueMenu.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"

#include <QFile>
#include <QJsonDocument>

namespace testkit {

QJsonObject catalogueMenu(const QString& filesUrl)
{
    QFile file(QStringLiteral(":/demo/fixtures/files/menus/catalogue/rc_menu.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the demo server's catalogue menu is missing");
    const QByteArray text = file.readAll().replace("{files}", filesUrl.toUtf8());
    return QJsonDocument::fromJson(text).object();
}

void loadCatalogueMenu(int layout, const QString& filesUrl, const QJsonObject& settings)
{
    QJsonObject data = catalogueMenu(filesUrl);
    QJsonObject merged = data.value("settings").toObject();
    merged.insert("MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", QString::number(layout));
    for (auto it = settings.begin(); it != settings.end(); ++it)
        merged.insert(it.key(), it.value());
    data.insert("settings", merged);
    common::LocaleManager::setLocale(QStringLiteral("en_US"));
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "170"}}));
    app::Place::setData(data);
}

} // namespace testkit
