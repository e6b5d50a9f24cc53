#pragma once

#include "ApiCall.h"

#include <QJsonObject>

#include <functional>
#include <optional>

namespace demo {

// What the app asks for at start, per holder number: the holder's settings, languages and
// accounts ("OwnerController"/"GetObjects") and its start notices
// ("NotificationService"/"GetNotifications"), from fixtures/holders/<holder>.json
// ({"objects": the data of "owc_100", "notices": the items of "nos200"}). Addresses in it
// are written "{files}/<name>" and name what the file shelf serves. A holder without a file
// is refused ("owc_101") and has no notices.
class StartupService
{
public:
    // The server's address, known once it listens.
    explicit StartupService(std::function<QString()> baseUrl);

    void install(HandlerBook& book);

private:
    Answer getObjects(const ApiCall& call) const;
    Answer getNotifications(const ApiCall& call) const;
    // The holder's fixture with the addresses completed; nothing for an unknown holder.
    std::optional<QJsonObject> holder(const QJsonValue& number) const;

    std::function<QString()> mBaseUrl;
};

} // namespace demo
