#pragma once

#include <QJsonArray>
#include <QStringList>

namespace app {

// The guest's choice of the order's city, wherever it is offered: the address and point panels
// of the order forms and the navigation drawer.
class CityChoice
{
public:
    CityChoice() = delete;

    // The ids of the cities that the chosen receiving kind serves, in the account's order;
    // none when the account does not offer the kind.
    static QStringList servedCityIds();
    // The choice drawer's entries for the cities of the ids that the account has: each marked
    // when it is the chosen city, named by its translation, sorted by that name, case aside.
    static QJsonArray drawerEntries(const QStringList& cityIds);
    // Makes the city the order's: the chosen point goes, and a street taken from the old city's
    // list; the state file is written. False, and nothing changes, for the chosen city.
    static bool choose(const QString& cityId);
};

} // namespace app
