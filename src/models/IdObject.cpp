/*
 * Converts between a JSON object and an id, a name and a selection flag, with the same three keys
 * both ways.
 */
#include "models/IdObject.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

IdObject::IdObject(const QJsonValue& source)
{
    // Null, undefined or any other non-object leaves the defaults: empty texts, not selected.
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from["id"]);
    name = Loose::textOrEmpty(from["name"]);
    isSelected = Loose::isTruthy(from["isSelected"]);
}

QJsonObject IdObject::toJson() const
{
    return {{"id", Loose::fromText(id)}, {"name", Loose::fromText(name)}, {"isSelected", isSelected}};
}

} // namespace app
