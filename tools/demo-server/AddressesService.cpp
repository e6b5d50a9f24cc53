/*
 * Lists and removes a guest's addresses. Both handlers first turn away a guest without a valid
 * token, then work through addressesOf on the one list kept in the guest record, so a removal
 * shows in the next listing.
 */
#include "AddressesService.h"

#include "HolderFixtures.h"

namespace demo {

namespace {

const QString SERVICE = QStringLiteral("ClientUserService");

QJsonArray& addressesOf(const ApiCall& call)
{
    // Unset means not yet filled, while an empty list is a real state: a guest who removed the
    // last address does not get the fixture's back. Callers check signedIn() first, as call.guest
    // may be null.
    std::optional<QJsonArray>& addresses = call.guest->addresses;
    if (!addresses)
        addresses = holderFixtureOf(call).value("addresses").toArray();
    return *addresses;
}

// Ids go out as text or as numbers.
QString textOf(const QJsonValue& id)
{
    return id.isDouble() ? QString::number(id.toDouble()) : id.toString();
}

} // namespace

void AddressesService::install(HandlerBook& book)
{
    book.add(SERVICE, "GetAddresses", &AddressesService::getAddresses);
    book.add(SERVICE, "RemoveClientAddress", &AddressesService::removeClientAddress);
}

Answer AddressesService::getAddresses(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("cus801");
    return Answer::reply("cus800", QJsonObject{{"items", addressesOf(call)}});
}

Answer AddressesService::removeClientAddress(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("cus_1301");
    QJsonArray& addresses = addressesOf(call);
    // Compared as text, so that 7 finds "7".
    const QString id = textOf(call.data.value("address"));
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (textOf(addresses.at(i).toObject().value("id")) == id) {
            addresses.removeAt(i);
            return Answer::reply("cus_1300", QJsonObject());
        }
    }
    return Answer::reply("cus_1301");
}

} // namespace demo
