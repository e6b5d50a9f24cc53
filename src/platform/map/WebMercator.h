#pragma once

#include <QPointF>

namespace platform {

// The Web-Mercator projection of the map: the world is a square WORLD_SIZE units wide and high,
// one unit per point at map scale 1, with longitude -180 at x 0 and the northern edge
// (latitude MAX_LATITUDE) at y 0. Scale 1 is tile zoom 19; each halving is one zoom level out.
class WebMercator
{
public:
    static constexpr double WORLD_SIZE = 134217728.0; // 2^27
    static constexpr double MAX_LATITUDE = 85.05112878;
    static constexpr int ZOOM_AT_SCALE_1 = 19;

    WebMercator() = delete;

    // Latitudes beyond the projection's edges land on them.
    static QPointF toWorld(double longitude, double latitude);
    static QPointF toWorld(const QPointF& longitudeLatitude)
    {
        return toWorld(longitudeLatitude.x(), longitudeLatitude.y());
    }
    // (longitude, latitude) in degrees.
    static QPointF toDegrees(const QPointF& world);

    // The tile zoom whose tiles show one pixel per point at the scale: 19 + log2(scale).
    static double zoomForScale(double scale);
    static double scaleForZoom(double zoom);
};

} // namespace platform
