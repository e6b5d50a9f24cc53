/*
 * Builds a marker as a picture with its map data and attaches a tap recognizer.
 */
#include "platform/map/MapMarker.h"

#include "platform/engine/TapRecognizer.h"

namespace platform {

MapMarker::MapMarker(const QString& id, const QPointF& position, const Texture& picture, const QVariant& data)
    : Image(picture), mId(id), mPosition(position), mData(data)
{
    new TapRecognizer(this);
}

} // namespace platform
