#include "common/models/ImageModel.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace common {

ImageModel::ImageModel(const QJsonValue& from)
{
    if (!from.isObject())
        return;
    const QJsonObject object = from.toObject();
    id = Loose::toText(object["id"]);
    name = Loose::toText(object["name"]);
    width = Loose::toInt(object["width"]);
    height = Loose::toInt(object["height"]);
    source = Loose::textOrEmpty(object["source"]);
}

} // namespace common
