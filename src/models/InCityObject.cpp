/*
 * Converts between a JSON object and a named place tied to a city, with the same three keys both
 * ways.
 */
#include "models/InCityObject.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

InCityObject::InCityObject(const QJsonValue& source)
{
    // After a non-object, id and name are empty but not null, while cityId is a null string.
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from["id"]);
    name = Loose::textOrEmpty(from["name"]);
    cityId = Loose::textOrEmpty(from["cityId"]);
}

QJsonObject InCityObject::toJson() const
{
    return {
        {"id", Loose::fromText(id)}, {"name", Loose::fromText(name)}, {"cityId", Loose::fromText(cityId)}};
}

} // namespace app
