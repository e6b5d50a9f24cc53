#pragma once

#include "platform/engine/Image.h"

#include <QVariant>

namespace platform {

class MapView;

// A picture on a map, centred on a position in world units, with an id and a data object.
// It belongs to the map's marker layer; the map places it and reports its taps.
class MapMarker : public Image
{
    Q_OBJECT
public:
    MapMarker(const QString& id, const QPointF& position, const Texture& picture, const QVariant& data = {});

    const QString& id() const { return mId; }
    QPointF position() const { return mPosition; }
    const QVariant& data() const { return mData; }
    void setData(const QVariant& data) { mData = data; }

private:
    friend class MapView;

    QString mId;
    QPointF mPosition;
    QVariant mData;
};

} // namespace platform
