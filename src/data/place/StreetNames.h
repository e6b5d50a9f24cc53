#pragma once

#include "models/InCityObject.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <optional>

namespace app {

// The streets of the loaded menu data by their names translated in the locale of the load,
// like the cities' names, per city. A city's map is built on its first lookup, so that a load
// does not translate the streets of every city; a later street of the same name replaces the
// earlier.
class StreetNames
{
public:
    StreetNames() = default;
    // Every city listed gets a map, even one without streets. The current locale is the load's.
    StreetNames(const QJsonArray& cities, const QJsonArray& streets);

    // Nothing when the city has no map; a street with only the name (a typed street)
    // when its map lacks the name.
    std::optional<InCityObject> find(const QString& name, const QString& cityId);

private:
    using Map = QHash<QString, qsizetype>; // translated name to index in mStreets

    const Map& mapOf(std::optional<Map>& map, const QString& cityId) const;

    QJsonArray mStreets;
    QString mLocale;
    QHash<QString, std::optional<Map>> mMaps;
};

} // namespace app
