/*
 * Reads the theme bundle compiled into the program and hands out its parts. The first call of
 * data() parses it, and version() and addTranslations() draw on that same object.
 */
#include "theme/AppJson.h"

#include "common/utils/managers/LocaleManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

// Resources of a static library are registered by hand, outside any namespace.
static void registerBuiltInTheme()
{
    Q_INIT_RESOURCE(appjson);
}

namespace app {

namespace {

QJsonObject readBuiltIn()
{
    registerBuiltInTheme();
    QFile file(QStringLiteral(":/theme/AppJson.json"));
    file.open(QIODevice::ReadOnly);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A file that cannot be read or parsed is logged and yields an empty object, so lookups find
    // nothing.
    if (!document.isObject())
        qCritical("Built-in theme: %s", qUtf8Printable(error.errorString()));
    return document.object();
}

} // namespace

const QJsonObject& AppJson::data()
{
    static const QJsonObject bundle = readBuiltIn();
    return bundle;
}

int AppJson::version()
{
    // The version is stored as text: "38" gives 38, a missing one 0.
    return data().value(QStringLiteral("version")).toString().toInt();
}

void AppJson::addTranslations()
{
    common::LocaleManager::addVocabularies(data().value(QStringLiteral("translates")).toObject());
}

} // namespace app
