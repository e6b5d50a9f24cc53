/*
 * Reads a news item from JSON and writes it out as a variant map. fromVariant sends such a map
 * back through the constructor, so a new field needs the same key in both places to survive the
 * trip.
 */
#include "models/NewsObject.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace app {

using common::Loose;

NewsObject::NewsObject(const QJsonValue& source)
{
    // An invalid variant arrives from fromVariant as JSON null and stops here, which gives an item
    // with default fields.
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from["id"]);
    name = Loose::textOrEmpty(from["name"]);
    description = Loose::textOrEmpty(from["description"]);
    preview = Loose::textOrEmpty(from["preview"]);
    standard = Loose::textOrEmpty(from["standard"]);
    dateStart = Loose::textOrEmpty(from["dateStart"]);
    dateEnd = Loose::textOrEmpty(from["dateEnd"]);
}

QVariantMap NewsObject::toVariant() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("preview"), preview},
            {QStringLiteral("standard"), standard},
            {QStringLiteral("dateStart"), dateStart},
            {QStringLiteral("dateEnd"), dateEnd}};
}

} // namespace app
