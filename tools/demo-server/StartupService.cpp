/*
 * Answers two start-up calls from one fixture per holder, which is looked up anew at each call.
 * The handlers put in the book capture this object, so it must outlive their use.
 */
#include "StartupService.h"

#include "HolderFixtures.h"

#include <QJsonArray>

namespace demo {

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
    // An unknown holder still gets "nos200", with an empty "items" array, while getObjects()
    // answers "owc_101" for the same number.
    const QJsonArray notices = found ? found->value("notices").toArray() : QJsonArray();
    return Answer::reply("nos200", QJsonObject{{"items", notices}});
}

std::optional<QJsonObject> StartupService::holder(const QJsonValue& number) const
{
    // The base address is asked for here, not in the constructor, because it is known only once
    // the server listens.
    return holderFixture(number, mBaseUrl() + "/files");
}

} // namespace demo
