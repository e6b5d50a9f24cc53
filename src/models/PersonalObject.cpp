/*
 * Converts between a JSON object and a contact's phone and name, with the same two keys both ways.
 */
#include "models/PersonalObject.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

PersonalObject::PersonalObject(const QJsonValue& source)
{
    // A non-object leaves both texts empty.
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    phone = Loose::textOrEmpty(from["phone"]);
    name = Loose::textOrEmpty(from["name"]);
}

QJsonObject PersonalObject::toJson() const
{
    return {{"phone", Loose::fromText(phone)}, {"name", Loose::fromText(name)}};
}

} // namespace app
