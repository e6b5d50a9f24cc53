/*
 * Loads a holder's JSON from the built-in resources by number. The file address goes into the raw
 * text before parsing, so it is replaced at any depth.
 */
#include "HolderFixtures.h"

#include "FileShelf.h"

#include <QFile>
#include <QJsonDocument>

namespace demo {

std::optional<QJsonObject> holderFixture(const QJsonValue& number, const QString& filesUrl)
{
    if (!number.isDouble())
        return std::nullopt;
    QFile file(QStringLiteral(":/demo/fixtures/holders/%1.json").arg(number.toInteger()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll().replace(FileShelf::FILES_PLACEHOLDER, filesUrl.toUtf8());
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

QJsonObject holderFixtureOf(const ApiCall& call, const QString& filesUrl)
{
    // A call without a holder yields an undefined id, which is no number, so it too ends in the
    // empty object.
    return holderFixture(call.data.value("holder").toObject().value("id"), filesUrl).value_or(QJsonObject());
}

} // namespace demo
