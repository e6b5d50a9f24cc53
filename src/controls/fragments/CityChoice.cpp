/*
 * Reads and changes the city held in User, with Place as the source of city records. The ids from
 * servedCityIds can go into drawerEntries, and the id picked from those entries into choose.
 * Nothing is kept between calls, so marks and translations are as of the call.
 */
#include "controls/fragments/CityChoice.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"

#include <QJsonObject>

#include <algorithm>

namespace app {

using common::Loose;

QStringList CityChoice::servedCityIds()
{
    QStringList ids;
    const std::optional<QJsonObject> kind = Place::getDelivery(Loose::toInt(User::delivery().value("id")));
    // A kind that is not found becomes an empty object, whose missing "cities" reads as an empty
    // array.
    for (const QJsonValue id : kind.value_or(QJsonObject()).value(QStringLiteral("cities")).toArray())
        ids.append(Loose::toText(id));
    return ids;
}

QJsonArray CityChoice::drawerEntries(const QStringList& cityIds)
{
    QList<IdObject> cities;
    for (const QString& id : cityIds) {
        std::optional<IdObject> city = Place::getCityById(id);
        if (!city)
            continue;
        // The record is a local copy, so the mark and the translated name stay out of Place.
        city->isSelected = city->id == User::city().id;
        city->name = common::LocaleManager::translateOrKeep(city->name);
        cities.append(*city);
    }
    // Sorts after translation, so the order follows the shown names; equal names keep the order of
    // the ids.
    std::stable_sort(cities.begin(), cities.end(), [](const IdObject& a, const IdObject& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QJsonArray entries;
    for (const IdObject& city : std::as_const(cities))
        entries.append(city.toJson());
    return entries;
}

bool CityChoice::choose(const QString& cityId)
{
    if (cityId == User::city().id)
        return false;
    User::setCity(Place::getCityById(cityId).value_or(IdObject()));
    User::setOrderPoint();
    // A street without an id does not come from a city's list and is kept.
    if (!User::orderAddress().street.id.isEmpty())
        User::orderAddress().street = InCityObject();
    // Written last, so the file gets the city, point and street changes together.
    App::writeToStorage();
    return true;
}

} // namespace app
