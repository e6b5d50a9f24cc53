/*
 * Answers the reading and changing of a guest's favourites. Both calls work on one list kept in
 * the guest record, which starts as a copy of the holder's fixture.
 */
#include "FavoritesService.h"

#include "HolderFixtures.h"

#include <QJsonArray>

namespace demo {

namespace {

const QString SERVICE = QStringLiteral("ClientUserService");

QJsonObject favoritesOf(const ApiCall& call)
{
    return holderFixtureOf(call).value("favorites").toObject();
}

// Needs a guest, so callers check signedIn first. The fixture is read only while no list exists; a
// list the guest has emptied stays empty. The reference lets the caller change the stored list.
QStringList& listOf(const ApiCall& call)
{
    std::optional<QStringList>& favorites = call.guest->favorites;
    if (!favorites)
        favorites = favoritesOf(call).value("items").toVariant().toStringList();
    return *favorites;
}

// The app sends ids as text or as numbers.
QString textOf(const QJsonValue& id)
{
    return id.isDouble() ? QString::number(id.toDouble()) : id.toString();
}

} // namespace

void FavoritesService::install(HandlerBook& book)
{
    book.add(SERVICE, "GetFavorites", &FavoritesService::getFavorites);
    book.add(SERVICE, "UpdateFavoriteItem", &FavoritesService::updateFavoriteItem);
}

Answer FavoritesService::getFavorites(const ApiCall& call)
{
    if (!call.signedIn())
        return Answer::reply("cus701");
    return Answer::reply("cus700", QJsonObject{{"items", QJsonArray::fromStringList(listOf(call))}});
}

Answer FavoritesService::updateFavoriteItem(const ApiCall& call)
{
    const QString item = textOf(call.data.value("item"));
    if (!call.signedIn() || item.isEmpty() || item == textOf(favoritesOf(call).value("refused")))
        return Answer::reply("cus601");
    QStringList& favorites = listOf(call);
    // Removing first keeps ids unique: enabling "5" in 5, 7 gives 7, 5, and disabling an absent id
    // changes nothing.
    favorites.removeAll(item);
    if (call.data.value("enabled").toBool())
        favorites.append(item);
    return Answer::reply("cus600", QJsonObject());
}

} // namespace demo
