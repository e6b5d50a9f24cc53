#include "models/NewsObject.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace app {

using common::Loose;

NewsObject::NewsObject(const QJsonValue& source)
{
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

} // namespace app
