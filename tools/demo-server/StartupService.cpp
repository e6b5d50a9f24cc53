#include "StartupService.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace demo {

namespace {

const QByteArray FILES_PLACEHOLDER = "{files}";

} // namespace

StartupService::StartupService(std::function<QString()> baseUrl) : mBaseUrl(std::move(baseUrl)) {}

void StartupService::install(HandlerBook& book)
{
    book.add("OwnerController", "GetObjects", [this](const ApiCall& call) { return getObjects(call); });
    book.add("NotificationService", "GetNotifications",
             [this](const ApiCall& call) { return getNotifications(call); });
}

Answer StartupService::getObjects(const ApiCall& call) const
{
    const std::optional<QJsonObject> found = holder(call.data.value("holder").toObject().value("id"));
    if (!found)
        return Answer::reply("owc_101");
    return Answer::reply("owc_100", found->value("objects"));
}

Answer StartupService::getNotifications(const ApiCall& call) const
{
    const std::optional<QJsonObject> found = holder(call.data.value("account"));
    const QJsonArray notices = found ? found->value("notices").toArray() : QJsonArray();
    return Answer::reply("nos200", QJsonObject{{"items", notices}});
}

std::optional<QJsonObject> StartupService::holder(const QJsonValue& number) const
{
    if (!number.isDouble())
        return std::nullopt;
    QFile file(QStringLiteral(":/demo/fixtures/holders/%1.json").arg(number.toInteger()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll().replace(FILES_PLACEHOLDER, (mBaseUrl() + "/files").toUtf8());
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace demo
