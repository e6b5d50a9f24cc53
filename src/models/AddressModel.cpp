/*
 * Converts a delivery address from loosely typed JSON and back. The nested street is handled by
 * InCityObject in both directions.
 */
#include "models/AddressModel.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

AddressModel::AddressModel(const QJsonValue& source)
{
    // Anything but an object leaves the default address, with its own texts null.
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    // The id and creation text fall back to a null string, whereas the house details below fall
    // back through textOrEmpty().
    id = Loose::textOr(from["id"], QString());
    created = Loose::textOr(from["created"], QString());
    street = InCityObject(from["street"]);
    house = Loose::textOrEmpty(from["house"]);
    intercom = Loose::textOrEmpty(from["intercom"]);
    entrance = Loose::textOrEmpty(from["entrance"]);
    floor = Loose::textOrEmpty(from["floor"]);
    flat = Loose::textOrEmpty(from["flat"]);
}

QJsonObject AddressModel::toJson() const
{
    return {
        {"id", Loose::fromText(id)},
        {"created", Loose::fromText(created)},
        {"street", street.toJson()},
        {"house", Loose::fromText(house)},
        {"intercom", Loose::fromText(intercom)},
        {"entrance", Loose::fromText(entrance)},
        {"floor", Loose::fromText(floor)},
        {"flat", Loose::fromText(flat)},
    };
}

} // namespace app
