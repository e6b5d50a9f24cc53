/*
 * Converts between degrees, world units and tile zooms by closed formulas; each pair undoes the
 * other, save for latitudes cut at the edges.
 */
#include "platform/map/WebMercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

QPointF WebMercator::toWorld(double longitude, double latitude)
{
    // tan grows without bound towards the poles, so the clamp keeps y finite.
    const double phi = std::clamp(latitude, -MAX_LATITUDE, MAX_LATITUDE) * std::numbers::pi / 180;
    const double x = (longitude + 180) / 360;
    const double y = (1 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2;
    return {x * WORLD_SIZE, y * WORLD_SIZE};
}

QPointF WebMercator::toDegrees(const QPointF& world)
{
    const double longitude = world.x() / WORLD_SIZE * 360 - 180;
    const double latitude =
        std::atan(std::sinh(std::numbers::pi * (1 - 2 * world.y() / WORLD_SIZE))) * 180 / std::numbers::pi;
    return {longitude, latitude};
}

double WebMercator::zoomForScale(double scale)
{
    // Scale 0.25 gives 19 - 2 = 17.
    return ZOOM_AT_SCALE_1 + std::log2(scale);
}

double WebMercator::scaleForZoom(double zoom)
{
    return std::exp2(zoom - ZOOM_AT_SCALE_1);
}

} // namespace platform
