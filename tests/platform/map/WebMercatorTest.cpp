#include "platform/map/WebMercator.h"

#include <gtest/gtest.h>

using platform::WebMercator;

namespace {

constexpr double WORLD = WebMercator::WORLD_SIZE;

struct Projection
{
    double longitude, latitude, x, y;
};

} // namespace

TEST(WebMercator, ProjectsDegreesIntoTheWorldSquare)
{
    const Projection table[] = {
        {0, 0, WORLD / 2, WORLD / 2},
        {-180, 0, 0, WORLD / 2},
        {180, 0, WORLD, WORLD / 2},
        {0, WebMercator::MAX_LATITUDE, WORLD / 2, 0},
        {0, -WebMercator::MAX_LATITUDE, WORLD / 2, WORLD},
        // Beyond the edges the projection stays on them.
        {0, 89.9, WORLD / 2, 0},
        {0, -90, WORLD / 2, WORLD},
    };
    for (const Projection& row : table) {
        const QPointF world = WebMercator::toWorld(row.longitude, row.latitude);
        EXPECT_NEAR(world.x(), row.x, 1) << row.longitude << " " << row.latitude;
        EXPECT_NEAR(world.y(), row.y, 1) << row.longitude << " " << row.latitude;
    }
}

TEST(WebMercator, NorthIsUpAndRoundTripsKeepTheDegrees)
{
    EXPECT_LT(WebMercator::toWorld(37.6, 55.76).y(), WebMercator::toWorld(37.6, 55.75).y());
    EXPECT_LT(WebMercator::toWorld(37.6, 55.75).x(), WebMercator::toWorld(37.62, 55.75).x());
    for (const QPointF degrees :
         {QPointF(0, 0), QPointF(37.6173, 55.7558), QPointF(-122.4194, 37.7749), QPointF(151.2093, -33.8688),
          QPointF(-179.999, 85), QPointF(179.5, -84.9)}) {
        const QPointF back = WebMercator::toDegrees(WebMercator::toWorld(degrees));
        EXPECT_NEAR(back.x(), degrees.x(), 1e-9);
        EXPECT_NEAR(back.y(), degrees.y(), 1e-9);
    }
}

TEST(WebMercator, ScaleOneIsTileZoomNineteen)
{
    EXPECT_DOUBLE_EQ(WebMercator::zoomForScale(1), 19);
    EXPECT_DOUBLE_EQ(WebMercator::zoomForScale(1.0 / 32), 14);
    EXPECT_DOUBLE_EQ(WebMercator::scaleForZoom(2), 1.0 / 131072);
    // At scale 1/32 the world is 2^22 points wide.
    EXPECT_DOUBLE_EQ(WORLD * WebMercator::scaleForZoom(14), 4194304);
}
