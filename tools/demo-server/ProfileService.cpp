#include "ProfileService.h"

namespace demo {

namespace {

const QString CONTROLLER = QStringLiteral("ProfileController");

// A guest seen for the first time has a profile with only the phone.
QJsonObject& profileOf(Guest& guest)
{
    if (guest.profile.isEmpty())
        guest.profile = {{"id", "client-" + guest.phone.right(4)}, {"name", ""}, {"phone", guest.phone}};
    return guest.profile;
}

} // namespace

void ProfileService::install(HandlerBook& book)
{
    book.add(CONTROLLER, "GetProfile", &ProfileService::getProfile);
    book.add(CONTROLLER, "SaveProfile", &ProfileService::saveProfile);
}

Answer ProfileService::getProfile(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("prc201");
    return Answer::reply("prc200", QJsonObject{{"item", profileOf(*call.guest)}});
}

Answer ProfileService::saveProfile(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("prc301");
    QJsonObject& profile = profileOf(*call.guest);
    const QJsonObject item = call.data.value("item").toObject();
    // The id and the phone belong to the account, not to the form.
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() != "id" && it.key() != "phone")
            profile.insert(it.key(), it.value());
    }
    return Answer::reply("prc300", QJsonObject{{"item", profile}});
}

} // namespace demo
