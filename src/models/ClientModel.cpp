/*
 * Reads a client record from JSON and writes it back under the same seven keys, so the result of
 * toJson can be fed to the constructor again.
 */
#include "models/ClientModel.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

ClientModel::ClientModel(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from["id"]);
    name = Loose::textOrEmpty(from["name"]);
    phone = Loose::textOrEmpty(from["phone"]);
    birthday = Loose::textOrEmpty(from["birthday"]);
    isNew = Loose::isTruthy(from["isNew"]);
    loyalties = Loose::toReal(from["loyalties"]);
    // Without a truthy rank the optional stays unset and toJson writes null. A truthy value that
    // is not an object, such as a text, becomes an empty object instead.
    if (Loose::isTruthy(from["rank"]))
        rank = from["rank"].toObject();
}

QJsonObject ClientModel::toJson() const
{
    return {
        {"id", Loose::fromText(id)},
        {"name", Loose::fromText(name)},
        {"phone", Loose::fromText(phone)},
        {"birthday", Loose::fromText(birthday)},
        {"isNew", isNew},
        {"loyalties", loyalties},
        {"rank", rank ? QJsonValue(*rank) : QJsonValue()},
    };
}

} // namespace app
