/*
 * Hands out the one store, built on the first call, and reads dotted paths of its menu data,
 * treating data not yet loaded as an empty object.
 */
#include "data/place/PlaceStore.h"

#include "common/utils/Loose.h"

namespace app {

QJsonValue PlaceStore::dataAt(QStringView path)
{
    const std::optional<QJsonObject>& data = instance().data;
    return common::Loose::at(data ? *data : QJsonObject(), path);
}

PlaceStore& PlaceStore::instance()
{
    static PlaceStore store;
    return store;
}

} // namespace app
