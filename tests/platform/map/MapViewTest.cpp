/*
 * Drives a map on an off-screen stage by calls, mouse, wheel and fingers and checks where world
 * points end up on the screen. Centre and scale together define the view, with scale as stage
 * points per world unit, so at 1/32 a point covers 32 units. Flights change both as the hand-moved
 * clock advances, and a new flight or a touch ends the running one where it is. Markers follow
 * their world points and report taps through the map, while the attribution keeps to its corner.
 */
#include "platform/map/MapView.h"
#include "platform/engine/Image.h"
#include "platform/map/MapMarker.h"
#include "platform/map/WebMercator.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TouchInput.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using platform::MapMarker;
using platform::MapView;
using platform::WebMercator;

namespace {

const QPointF MOSCOW = WebMercator::toWorld(37.6173, 55.7558);

void expectNear(const QPointF& actual, const QPointF& expected, double tolerance, const char* what = "")
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
}

// A map of 360 x 550 points at the top of a phone stage, over Moscow at scale 1/32.
class MapViewTest : public ::testing::Test
{
protected:
    // Time 0 makes the move a jump, so each test starts in place without advancing the clock.
    void SetUp() override
    {
        map = screen.add(new MapView);
        map->setSize(360, 550);
        map->moveTo(MOSCOW, 1.0 / 32, 0);
    }

    QPoint viewportPoint(const QPointF& stagePoint) { return screen.view().mapFromScene(stagePoint); }

    // Qt counts a wheel notch as an angle delta of 120; positive notches turn up and zoom in. The
    // event goes to the viewport, the widget that gets a scroll area's wheel input.
    void wheel(const QPointF& stagePoint, int notches)
    {
        const QPointF at = viewportPoint(stagePoint);
        QWidget* viewport = screen.view().viewport();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    MapMarker* addMarker(const QString& id, const QPointF& world)
    {
        MapMarker* marker =
            map->addMarker(id, world, testkit::solidTexture(Qt::red, QSize(40, 40)), id + "-data");
        return marker;
    }

    // Declared before the screen, so the clock is in place before the stage is built and is
    // destroyed after it.
    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    MapView* map = nullptr;
};

} // namespace

TEST_F(MapViewTest, ScaleStaysWithinItsBoundsAndTheVisibleAreaFollowsCentreAndScale)
{
    const QRectF area = map->visibleArea();
    expectNear(area.center(), MOSCOW, 1e-6);
    EXPECT_DOUBLE_EQ(area.width(), 360 * 32);
    EXPECT_DOUBLE_EQ(area.height(), 550 * 32);
    expectNear(map->toLocal(MOSCOW), QPointF(180, 275), 1e-9);
    expectNear(map->toLocal(map->toWorld(QPointF(12, 34))), QPointF(12, 34), 1e-6);

    // Asked scale and the one kept: above 1 it becomes 1, tiny values stop at MIN_SCALE, and 1/8
    // passes unchanged.
    const std::pair<double, double> table[] = {
        {4, 1}, {1, 1}, {1e-9, MapView::MIN_SCALE}, {1.0 / 8, 1.0 / 8}};
    for (const auto& [asked, kept] : table) {
        map->setScale(asked);
        EXPECT_DOUBLE_EQ(map->scale(), kept) << asked;
    }
    map->moveTo(MOSCOW, 100, 0.5);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(map->scale(), 1) << "flights keep to the bounds too";
}

TEST_F(MapViewTest, FlightsRunOnTheClockAndANewOneEndsTheRunningOneWhereItIs)
{
    const QPointF target = MOSCOW + QPointF(200000, -100000);
    map->moveTo(target, 1.0 / 8, 1);
    EXPECT_DOUBLE_EQ(map->scale(), 1.0 / 32) << "nothing moves before the clock does";
    clock.advance(0.5);
    // Halfway only the bounds are checked, so the easing may change; the end must be hit exactly,
    // hence EXPECT_EQ on the centre.
    EXPECT_GT(map->scale(), 1.0 / 32);
    EXPECT_LT(map->scale(), 1.0 / 8);
    EXPECT_GT(map->center().x(), MOSCOW.x());
    EXPECT_LT(map->center().x(), target.x());
    clock.advance(0.5);
    EXPECT_EQ(map->center(), target);
    EXPECT_DOUBLE_EQ(map->scale(), 1.0 / 8);
    EXPECT_FALSE(map->isFlying());

    map->moveTo(MOSCOW, 1.0 / 1024, 1);
    clock.advance(0.3);
    const QPointF reached = map->center();
    // animateScale names no centre, yet it replaces the whole flight: the centre stays at what was
    // reached after 0.3 s.
    map->animateScale(1.0 / 2, 1);
    clock.advance(1);
    EXPECT_EQ(map->center(), reached) << "the first flight stopped where it was";
    EXPECT_DOUBLE_EQ(map->scale(), 1.0 / 2);

    map->moveTo(target, 1.0 / 64, 0);
    EXPECT_EQ(map->center(), target) << "no time jumps at once";
    EXPECT_DOUBLE_EQ(map->scale(), 1.0 / 64);
}

TEST_F(MapViewTest, ADragKeepsTheWorldUnderTheFingerAndStopsAFlight)
{
    const QPointF start(100, 300);
    map->moveTo(MOSCOW + QPointF(1e6, 0), 1.0 / 32, 2);
    clock.advance(0.1);
    // Read while the flight is under way and before the press, so it is the world point the finger
    // takes hold of.
    const QPointF grabbed = map->toWorld(start);
    testkit::drag(screen.stage(), start, QPointF(120, -80));
    expectNear(map->toLocal(grabbed), start + QPointF(120, -80), 1e-6);
    const QPointF dropped = map->center();
    clock.advance(2);
    EXPECT_EQ(map->center(), dropped) << "the touch ended the flight";

    testkit::drag(screen.stage(), start, QPointF(5, 5));
    EXPECT_EQ(map->center(), dropped) << "a small slip is no pan";
}

TEST_F(MapViewTest, TheWheelAndAPinchZoomAboutThePointer)
{
    const QPointF pointer(60, 400);
    const QPointF under = map->toWorld(pointer);
    wheel(pointer, 2);
    EXPECT_DOUBLE_EQ(map->scale(), 1.0 / 16) << "two notches up are one level in";
    expectNear(map->toLocal(under), pointer, 1e-6);
    // Each notch is a factor of the square root of 2, so four down divide the scale by 4, from
    // 1/16 to 1/64. The point compared was read before the first turn, so drift over both zooms
    // would show.
    wheel(pointer, -4);
    EXPECT_DOUBLE_EQ(map->scale(), 1.0 / 64);
    expectNear(map->toLocal(under), pointer, 1e-6);

    static QPointingDevice* device = QTest::createTouchDevice();
    QWidget* viewport = screen.view().viewport();
    const QPointF a(140, 250), b(220, 250);
    const QPointF middle = map->toWorld((a + b) / 2);
    // Fingers start 80 apart and each moves out 40 in steps of 10, so they end 160 apart and the
    // scale doubles. Their midpoint 180,250 stays put, and so must the world point under it.
    QTest::touchEvent(viewport, device).press(0, viewportPoint(a)).press(1, viewportPoint(b));
    for (int step = 1; step <= 4; ++step)
        QTest::touchEvent(viewport, device)
            .move(0, viewportPoint(a - QPointF(10 * step, 0)))
            .move(1, viewportPoint(b + QPointF(10 * step, 0)));
    QTest::touchEvent(viewport, device)
        .release(0, viewportPoint(a - QPointF(40, 0)))
        .release(1, viewportPoint(b + QPointF(40, 0)));
    EXPECT_NEAR(map->scale(), 2.0 / 64, 1e-9) << "fingers twice as far apart";
    expectNear(map->toLocal(middle), (a + b) / 2, 0.01);
}

TEST_F(MapViewTest, MarkersSitOnTheirPointsAndReportTapsButNotDrags)
{
    MapMarker* first = addMarker("1", MOSCOW);
    // 3200 units at 1/32 are 100 points, so marker 2 stands at 280,275 and marker 3 at 180,375.
    addMarker("2", MOSCOW + QPointF(3200, 0));
    addMarker("3", MOSCOW + QPointF(0, 3200));
    QStringList tapped;
    map->addEventListener(MapView::MARKER_TRIGGERED, map,
                          [&tapped](platform::Event& event) { tapped << event.data().toString(); });

    EXPECT_EQ(map->markers().size(), 3);
    EXPECT_EQ(map->marker("2")->data().toString(), "2-data");
    EXPECT_EQ(map->marker("4"), nullptr);
    expectNear(testkit::centreOf(first), QPointF(180, 275), 1e-6);
    expectNear(testkit::centreOf(map->marker("2")), QPointF(280, 275), 1e-6);

    testkit::tap(map->marker("2"));
    // The drag starts on a marker and still pans the map: 375 - 60 = 315, with no trigger for
    // marker 3.
    testkit::drag(map->marker("3"), QPointF(0, -60));
    EXPECT_EQ(tapped, QStringList{"2"});
    expectNear(testkit::centreOf(map->marker("3")), QPointF(180, 315), 1e-6, "markers move with the map");

    EXPECT_TRUE(map->moveMarker("3", MOSCOW));
    EXPECT_FALSE(map->moveMarker("9", MOSCOW));
    // The pan has shifted the markers, so the place is compared with marker 1's rather than with
    // fixed numbers.
    expectNear(testkit::centreOf(map->marker("3")), testkit::centreOf(first), 1e-6);

    // This replaces the marker that first points at, so first is not used from here on.
    addMarker("1", MOSCOW + QPointF(-3200, 0));
    EXPECT_EQ(map->markers().size(), 3) << "the same id replaces the marker";
    EXPECT_EQ(map->markers().last()->id(), "1") << "and lies on top";
    map->removeMarker("2");
    EXPECT_EQ(map->marker("2"), nullptr);
    EXPECT_EQ(map->markers().size(), 2);
    map->removeAllMarkers();
    EXPECT_TRUE(map->markers().isEmpty());
}

TEST_F(MapViewTest, TheAttributionSitsBottomLeftAboveTheInsetAndLetsTouchesThrough)
{
    map->setAttribution(testkit::solidTexture(Qt::blue, QSize(120, 32)), 52);
    platform::Image* attribution = map->attribution();
    // The 120 x 32 pixel picture measures 60 x 16 points. Its bottom edge sits one margin above
    // the inset of 52, so its top is another 16 points higher.
    EXPECT_EQ(attribution->bounds(),
              QRectF(MapView::ATTRIBUTION_MARGIN, 550 - 52 - MapView::ATTRIBUTION_MARGIN - 16, 60, 16));
    EXPECT_EQ(screen.stage().hitTest(testkit::centreOf(attribution)), map);
    map->setSize(360, 400);
    EXPECT_EQ(attribution->y(), 400 - 52 - MapView::ATTRIBUTION_MARGIN - 16) << "it follows the map's size";
}
