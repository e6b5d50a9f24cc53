/*
 * Sends presses, moves and releases through an off-screen stage and checks who gets them and what
 * counts as a tap. A touch goes to the topmost object that is visible and touchable, stays with it
 * until the end, and bubbles to its ancestors. A tap recogniser triggers its target when the touch
 * begins and ends on it, within its zone, unclaimed and with the target enabled. Objects added
 * later lie above earlier ones, which several tests build on.
 */
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/TouchEvent.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TouchInput.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A tappable box counting its taps.
struct TapTarget
{
    // The listener keeps a pointer to this object, so it must not be moved or copied while its
    // image can be tapped. The image is a child of parent and is not deleted here.
    explicit TapTarget(DisplayObject* parent, const QRectF& box)
    {
        image = new Image(testkit::solidTexture());
        image->setPos(box.topLeft());
        image->setSize(box.width(), box.height());
        parent->addChild(image);
        new TapRecognizer(image);
        image->addEventListener(Event::TRIGGERED, image, [this](Event&) { ++taps; });
    }
    Image* image;
    int taps = 0;
};

} // namespace

TEST(Touch, OverlayThatIsNotTouchableLetsTheTapThrough)
{
    OffscreenStage screen;
    TapTarget button(&screen.stage(), QRectF(20, 20, 100, 40));
    auto* overlay = screen.add(new Image(testkit::solidTexture()));
    overlay->setSize(360, 640);
    // Being half transparent does not let touches through: the overlay stays in the way until
    // setTouchable(false).
    overlay->setAlpha(0.5);

    testkit::tap(button.image);
    EXPECT_EQ(button.taps, 0) << "a touchable overlay takes the tap";

    overlay->setTouchable(false);
    testkit::tap(button.image);
    EXPECT_EQ(button.taps, 1);
}

TEST(Touch, ChildrenOfAnUntouchableContainerAreSkippedToo)
{
    OffscreenStage screen;
    TapTarget below(&screen.stage(), QRectF(0, 0, 100, 100));
    auto* container = screen.add(new DisplayObject);
    TapTarget above(container, QRectF(0, 0, 100, 100));
    // Only the container is switched off; above.image keeps its own flag and is passed over with
    // it.
    container->setTouchable(false);

    testkit::tap(below.image);
    EXPECT_EQ(below.taps, 1);
    EXPECT_EQ(above.taps, 0);
}

TEST(Touch, HiddenObjectsTakeNoTouch)
{
    OffscreenStage screen;
    TapTarget below(&screen.stage(), QRectF(0, 0, 100, 100));
    TapTarget above(&screen.stage(), QRectF(0, 0, 100, 100));
    above.image->setVisible(false);
    testkit::tap(below.image);
    EXPECT_EQ(below.taps, 1);
}

TEST(Touch, TapNeedsTheTouchToEndOverTheTarget)
{
    OffscreenStage screen;
    TapTarget button(&screen.stage(), QRectF(20, 20, 100, 40));

    // The button spans x 20 to 120 and y 20 to 60: 30 sideways from its middle stays inside, 200
    // down leaves it.
    testkit::drag(button.image, QPointF(30, 0));
    EXPECT_EQ(button.taps, 1) << "a touch that moves but ends on the button is a tap";

    testkit::drag(button.image, QPointF(0, 200));
    EXPECT_EQ(button.taps, 1) << "a touch released elsewhere is no tap";
}

TEST(Touch, ATapZoneTakesOnlyTouchesThatBeginAndEndInIt)
{
    OffscreenStage screen;
    TapTarget tile(&screen.stage(), QRectF(20, 20, 100, 100));
    // The band of 30 at the bottom is no tap zone.
    tile.image->findChild<TapRecognizer*>()->setZone([](const QPointF& local) { return local.y() < 70; });

    // Points are in stage coordinates. The tile starts at y 20, so the zone's local limit of 70 is
    // stage 90: 89.5 gives 69.5, inside, and 90 gives 70, outside.
    const struct
    {
        const char* name;
        QPointF start;
        QPointF end;
        int taps;
    } rows[] = {
        {"above the band", {70, 89.5}, {70, 89.5}, 1},
        {"on the band's edge", {70, 90}, {70, 90}, 0},
        {"into the band", {70, 60}, {70, 100}, 0},
        {"out of the band", {70, 100}, {70, 60}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        tile.taps = 0;
        testkit::press(screen.stage(), row.start);
        testkit::release(screen.stage(), row.end);
        EXPECT_EQ(tile.taps, row.taps);
    }
}

TEST(Touch, ClaimedTouchIsADragAndNoTap)
{
    OffscreenStage screen;
    auto* scroller = screen.add(new DisplayObject);
    scroller->setSize(360, 640);
    TapTarget item(scroller, QRectF(0, 0, 360, 60));
    // The event bubbles from the item to the scroller, which claims the touch once it moves. A
    // drag of 10 from the middle stays on the 60 high item, so without the claim it would count as
    // a tap.
    scroller->addEventListener(Event::TOUCH, scroller, [scroller](Event& event) {
        auto& touch = static_cast<TouchEvent&>(event);
        if (touch.phase() == TouchPhase::Moved)
            touch.claim(scroller);
    });

    testkit::drag(item.image, QPointF(0, 10));
    EXPECT_EQ(item.taps, 0);
    testkit::tap(item.image);
    EXPECT_EQ(item.taps, 1) << "the claim ends with its touch";
}

TEST(Touch, DisabledTargetIsNotTriggered)
{
    OffscreenStage screen;
    TapTarget button(&screen.stage(), QRectF(0, 0, 100, 40));
    button.image->setEnabled(false);
    testkit::tap(button.image);
    EXPECT_EQ(button.taps, 0);
}

TEST(Touch, TouchStaysWithTheObjectItBeganOnAndBubbles)
{
    OffscreenStage screen;
    auto* group = screen.add(new DisplayObject);
    auto* image = new Image(testkit::solidTexture());
    image->setSize(50, 50);
    group->addChild(image);

    struct Seen
    {
        int id;
        TouchPhase phase;
        EventDispatcher* target;
        QPointF local;
    };
    std::vector<Seen> seen;
    group->addEventListener(Event::TOUCH, group, [&](Event& event) {
        auto& touch = static_cast<TouchEvent&>(event);
        seen.push_back({touch.id(), touch.phase(), touch.target(), touch.location(group)});
    });
    group->setPos(100, 100);

    testkit::press(screen.stage(), QPointF(110, 110));
    // This is far outside the 50 x 50 image, yet the target stays the image and the group goes on
    // hearing of the touch.
    testkit::move(screen.stage(), QPointF(300, 400));
    testkit::release(screen.stage(), QPointF(300, 400));

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    for (const auto& touch : seen) {
        EXPECT_EQ(touch.id, 0) << "the mouse is touch 0";
        EXPECT_EQ(touch.target, image);
    }
    // Locations are in the group's coordinates: 110 - 100 = 10, and 300,400 becomes 200,300.
    EXPECT_EQ(seen[0].local, QPointF(10, 10));
    EXPECT_EQ(seen[2].local, QPointF(200, 300));
}

TEST(Touch, FingersGetIdsFromOneUp)
{
    OffscreenStage screen;
    std::vector<std::pair<int, TouchPhase>> seen;
    screen.stage().addEventListener(Event::TOUCH, &screen.stage(), [&seen](Event& event) {
        auto& touch = static_cast<TouchEvent&>(event);
        seen.emplace_back(touch.id(), touch.phase());
    });
    static QPointingDevice* device = QTest::createTouchDevice();
    QWidget* viewport = screen.view().viewport();
    // Each sequence is sent when its temporary dies at the semicolon, so both fingers go down in
    // one event and up in the next. Test points 0 and 1 become ids 1 and 2, which leaves 0 to the
    // mouse.
    QTest::touchEvent(viewport, device).press(0, QPoint(20, 20)).press(1, QPoint(200, 200));
    QTest::touchEvent(viewport, device).release(0, QPoint(20, 20)).release(1, QPoint(200, 200));

    using P = TouchPhase;
    EXPECT_EQ(seen,
              (std::vector<std::pair<int, P>>{{1, P::Began}, {2, P::Began}, {1, P::Ended}, {2, P::Ended}}));
}
