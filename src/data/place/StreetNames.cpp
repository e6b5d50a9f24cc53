/*
 * Finds a street of a city by its translated name, building the city's name map when it is first
 * needed. The constructor just registers the cities and keeps the locale, so maps built later
 * still use the language of the load. The maps hold indexes into the kept street list, and a
 * street object is made only when a lookup asks for it.
 */
#include "data/place/StreetNames.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"

#include <QJsonObject>

namespace app {

using common::Loose;

StreetNames::StreetNames(const QJsonArray& cities, const QJsonArray& streets)
    : mStreets(streets), mLocale(common::LocaleManager::locale())
{
    for (const QJsonValue city : cities) {
        const QString cityId = Loose::toText(city[QStringLiteral("id")]);
        // An empty optional marks a known city whose map is not built yet, unlike a city with no
        // entry at all.
        if (!cityId.isNull())
            mMaps.insert(cityId, std::nullopt);
    }
}

std::optional<InCityObject> StreetNames::find(const QString& name, const QString& cityId)
{
    const auto map = mMaps.find(cityId);
    if (map == mMaps.end())
        return std::nullopt;
    // The iterator must be a mutable one, since mapOf() fills the optional in place inside mMaps.
    const Map& streetsOfCity = mapOf(*map, cityId);
    const auto index = streetsOfCity.constFind(name);
    if (index != streetsOfCity.constEnd())
        return InCityObject(mStreets.at(*index));
    InCityObject typed;
    typed.name = name;
    typed.cityId = QStringLiteral("");
    return typed;
}

const StreetNames::Map& StreetNames::mapOf(std::optional<Map>& map, const QString& cityId) const
{
    if (map)
        return *map;
    // Created before the search, so a city without streets also counts as built and is not scanned
    // again.
    map.emplace();
    // Ids match loosely; a number is compared as a number rather than written as text.
    bool isNumber = false;
    const double cityNumber = cityId.toDouble(&isNumber);
    // Only an id in the number's own written form may match numbers: "7" does, but "007" would be
    // written back as "7" and so matches text ids alone.
    isNumber = isNumber && Loose::toText(cityNumber) == cityId;
    const auto isOfCity = [&](const QJsonValue& id) {
        if (id.isDouble())
            return isNumber && id.toDouble() == cityNumber;
        const QString text = Loose::toText(id);
        return !text.isNull() && text == cityId;
    };
    const QString cityIdKey = QStringLiteral("cityId");
    const QString nameKey = QStringLiteral("name");
    for (qsizetype index = 0; index < mStreets.size(); ++index) {
        const QJsonObject street = mStreets.at(index).toObject();
        if (isOfCity(street[cityIdKey]))
            map->insert(common::LocaleManager::getTranslate(Loose::textOrEmpty(street[nameKey]), mLocale),
                        index);
    }
    return *map;
}

} // namespace app
