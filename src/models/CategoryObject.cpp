/*
 * Reads a menu section from JSON and exports it as a variant map. A source that is not an object
 * gives a section with null texts, and the map gains the ELEMENT_TYPE mark, which is not read from
 * the source.
 */
#include "models/CategoryObject.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace app {

using common::Loose;

CategoryObject::CategoryObject(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from["id"]);
    externalId = Loose::textOrEmpty(from["externalId"]);
    name = Loose::textOrEmpty(from["name"]);
    preview = Loose::textOrEmpty(from["preview"]);
}

QVariantMap CategoryObject::toVariant() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("externalId"), externalId},
            {QStringLiteral("name"), name},
            {QStringLiteral("preview"), preview},
            {QStringLiteral("ELEMENT_TYPE"), ELEMENT_TYPE}};
}

} // namespace app
