/*
 * Matches the city, address and point held in User against the data in Place. The city goes first
 * because validateAddress reads its outcome: a city that is gone takes the address with it. The
 * point is looked up by its own id, whatever the city.
 */
#include "app/startup/RestoredChoices.h"

#include "common/utils/Loose.h"
#include "data/Place.h"
#include "data/User.h"

namespace app {

using common::Loose;

void RestoredChoices::validateRestoredData()
{
    validateCity();
    validateAddress();
    validatePoint();
}

void RestoredChoices::validateCity()
{
    const QString cityId = User::city().id;
    if (cityId.isEmpty())
        return;
    // An id that Place does not find gives no value, and the city becomes an empty IdObject.
    User::setCity(Place::getCityById(cityId).value_or(IdObject()));
}

void RestoredChoices::validateAddress()
{
    const QString cityId = User::city().id;
    if (cityId.isEmpty()) {
        User::setOrderAddress();
        return;
    }
    // A reference into User: the edits below change the kept address directly, with no setter call
    // afterwards.
    AddressModel& address = User::orderAddress();
    if (!address.street.id.isEmpty()) {
        address.street = Place::getStreetById(address.street.id, cityId);
    } else if (Place::isEnabledStreetsForCity(cityId)) {
        // Such a city offers only its listed streets: a typed name is dropped.
        address.street = InCityObject();
    } else {
        // A fresh object takes over the typed name alone, so no other restored street field
        // survives.
        InCityObject typed;
        typed.name = address.street.name;
        address.street = typed;
    }
    if (!Place::isEnabledOrderHouse())
        address.house = QString();
    if (!Place::isEnabledOrderEntrance())
        address.entrance = QString();
    if (!Place::isEnabledOrderFloor())
        address.floor = QString();
    if (!Place::isEnabledOrderFlat())
        address.flat = QString();
}

void RestoredChoices::validatePoint()
{
    const QString pointId = Loose::toText(User::orderPoint().value("id"));
    if (pointId.isEmpty())
        return;
    User::setOrderPoint(Place::getPointById(pointId));
}

} // namespace app
