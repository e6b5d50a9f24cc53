#include "common/models/ImageModel.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace common {

ImageModel::ImageModel(const QJsonValue& from)
{
    if (!from.isObject())
        return;
    const QJsonObject object = from.toObject();
    id = Loose::toText(object[u"id"]);
    name = Loose::toText(object[u"name"]);
    width = Loose::toInt(object[u"width"]);
    height = Loose::toInt(object[u"height"]);
    source = Loose::textOrEmpty(object[u"source"]);
}

} // namespace common
