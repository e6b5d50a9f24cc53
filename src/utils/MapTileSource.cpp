/*
 * Holds one process-wide override of the tile template: null falls through to the constant, while
 * an empty, non-null text counts as set.
 */
#include "utils/MapTileSource.h"

#include "values/Constants.h"

namespace app {

namespace {

QString& named()
{
    static QString urlTemplate;
    return urlTemplate;
}

} // namespace

QString MapTileSource::urlTemplate()
{
    return named().isNull() ? Constants::MAP_TILE_URL() : named();
}

void MapTileSource::setUrlTemplate(const QString& urlTemplate)
{
    named() = urlTemplate;
}

void MapTileSource::reset()
{
    named() = QString();
}

} // namespace app
