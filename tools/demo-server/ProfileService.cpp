/*
 * Reads and saves the profile kept in the call's guest, which profileOf fills at first use from
 * defaults and the holder's fixture. Both handlers send it through answered, which works on a
 * copy.
 */
#include "ProfileService.h"

#include "HolderFixtures.h"

#include <QDateTime>

namespace demo {

namespace {

const QString CONTROLLER = QStringLiteral("ProfileController");

// The profile as sent: a rank's end counted from now.
QJsonObject answered(const QJsonObject& profile)
{
    QJsonObject rank = profile.value("rank").toObject();
    // Also covers a profile without a rank, which is sent without gaining an empty one.
    if (!rank.contains("ttlIn"))
        return profile;
    // The stored profile keeps "ttlIn", so the end moves with each answer: 3600 gives 4600 at
    // second 1000 and 4700 at second 1100.
    rank.insert("ttl", QDateTime::currentSecsSinceEpoch() + rank.value("ttlIn").toInteger());
    rank.remove("ttlIn");
    QJsonObject sent = profile;
    sent.insert("rank", rank);
    return sent;
}

} // namespace

// The reference leads to the guest's stored profile, so changes made through it last. The call
// must be signed in.
QJsonObject& ProfileService::profileOf(const ApiCall& call)
{
    Guest& guest = *call.guest;
    if (!guest.profile.isEmpty())
        return guest.profile;
    guest.profile = {{"id", "client-" + guest.phone.right(4)}, {"name", ""}, {"phone", guest.phone}};
    const QJsonObject given =
        holderFixtureOf(call).value("profiles").toObject().value(guest.phone).toObject();
    // Fixture values replace the defaults set above, the id included if it is named.
    for (auto it = given.begin(); it != given.end(); ++it)
        guest.profile.insert(it.key(), it.value());
    return guest.profile;
}

void ProfileService::install(HandlerBook& book)
{
    book.add(CONTROLLER, "GetProfile", &ProfileService::getProfile);
    book.add(CONTROLLER, "SaveProfile", [this](const ApiCall& call) { return saveProfile(call); });
}

Answer ProfileService::getProfile(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("prc201");
    return Answer::reply("prc200", QJsonObject{{"item", answered(profileOf(call))}});
}

Answer ProfileService::saveProfile(const ApiCall& call) const
{
    if (!call.signedIn() || mRefuseSaves)
        return Answer::reply("prc301");
    QJsonObject& profile = profileOf(call);
    const QJsonObject item = call.data.value("item").toObject();
    // The id, the phone and the rank belong to the account, not to the form.
    for (auto it = item.begin(); it != item.end(); ++it) {
        // These keys are skipped without an error and the save still succeeds. Stored keys the
        // form does not send stay as they are.
        if (it.key() != "id" && it.key() != "phone" && it.key() != "rank" && it.key() != "loyalties")
            profile.insert(it.key(), it.value());
    }
    return Answer::reply("prc300", QJsonObject{{"item", answered(profile)}});
}

} // namespace demo
