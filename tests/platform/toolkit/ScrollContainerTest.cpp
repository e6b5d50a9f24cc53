/*
 * Checks how a ScrollContainer moves its content by code, touch and mouse wheel, and where it
 * stops. Most tests share RowList, whose rows make 1200 points of content in a 300 point view, so
 * positions run from 0 to 900. Drags go through the stage as touches, and a HandClock plays
 * glides, tweens and the spring back from the edges. A drag gives up its first step to being
 * recognised, so the content moves one step less than the finger.
 */
#include "platform/toolkit/ScrollContainer.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TouchInput.h"

#include <QApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A 360 x 300 list of twenty 60 point rows at the top of the stage.
struct RowList
{
    // The rows' listeners keep a pointer to this object, so it must outlive their taps and not be
    // moved. The constructor validates at the end, so a test starts with rows that are already
    // laid out.
    explicit RowList(OffscreenStage& screen)
    {
        list = screen.add(new ScrollContainer);
        auto layout = std::make_shared<VerticalLayout>();
        layout->setHorizontalAlign(HorizontalAlign::Justify);
        list->setLayout(layout);
        list->setSize(360, 300);
        // The list covers 100 to 400 on the stage; a stage point's y less 100, plus the scroll
        // position, gives its place in the content.
        list->setPos(0, 100);
        for (int i = 0; i < 20; ++i) {
            auto* row = new Image(testkit::solidTexture());
            row->setHeight(60);
            row->setColor(i % 2 ? 0x3366cc : 0xcc6633);
            new TapRecognizer(row);
            row->addEventListener(Event::TRIGGERED, row, [this, i](Event&) { tapped << i; });
            list->addChild(row);
        }
        screen.validate();
    }
    ScrollContainer* list;
    QList<int> tapped;
};

} // namespace

TEST(ScrollContainer, ChildrenGoIntoTheScrolledContent)
{
    OffscreenStage screen;
    RowList rows(screen);
    EXPECT_EQ(rows.list->numChildren(), 20);
    EXPECT_EQ(rows.list->childAt(0)->width(), 360) << "no horizontal scrolling: the content takes the width";
    EXPECT_EQ(rows.list->maxVerticalScrollPosition(), 1200 - 300);
    EXPECT_EQ(rows.list->maxHorizontalScrollPosition(), 0);
}

TEST(ScrollContainer, PositionsAreKeptWithinTheContent)
{
    OffscreenStage screen;
    RowList rows(screen);
    rows.list->setVerticalScrollPosition(120);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 120);
    // Stage y 110 is 10 below the list's top, so it meets content y 130, within row 2 at 120 to
    // 180.
    EXPECT_EQ(screen.stage().hitTest(QPointF(10, 110)), rows.list->childAt(2)) << "row 2 is at the top now";
    // The far end is the content less the view, 1200 - 300 = 900.
    rows.list->setVerticalScrollPosition(5000);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 900);
    rows.list->setVerticalScrollPosition(-20);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 0);
}

TEST(ScrollContainer, DragScrollsAndIsNoTap)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    int starts = 0, completes = 0;
    rows.list->addEventListener(Event::SCROLL_START, rows.list, [&starts](Event&) { ++starts; });
    rows.list->addEventListener(Event::SCROLL_COMPLETE, rows.list, [&completes](Event&) { ++completes; });

    testkit::drag(screen.stage(), QPointF(180, 350), QPointF(0, -150), 15);
    // The first few points only decide that the touch is a drag.
    EXPECT_NEAR(rows.list->verticalScrollPosition(), 150 - 10, 2);
    EXPECT_TRUE(rows.tapped.isEmpty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1) << "a drag let go without speed comes to rest at once";

    testkit::tapAt(screen.stage(), QPointF(180, 130));
    EXPECT_EQ(rows.tapped.size(), 1) << "a tap still reaches a row";
}

TEST(ScrollContainer, FlungContentGlidesOnAndSlowsDown)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    int completes = 0;
    rows.list->addEventListener(Event::SCROLL_COMPLETE, rows.list, [&completes](Event&) { ++completes; });

    // The last argument gives the drag a duration, so the finger leaves with speed and the content
    // glides on, unlike the drag let go at rest in the test above.
    testkit::drag(screen.stage(), QPointF(180, 350), QPointF(0, -100), 10, 0.1);
    const qreal released = rows.list->verticalScrollPosition();
    clock.advance(0.1);
    const qreal early = rows.list->verticalScrollPosition() - released;
    // Takes off both the release position and the first stretch, which leaves the way covered in
    // the second 0.1 seconds.
    clock.advance(0.1);
    const qreal later = rows.list->verticalScrollPosition() - released - early;
    EXPECT_GT(early, 0);
    EXPECT_LT(later, early) << "slowing down";
    EXPECT_TRUE(rows.list->isScrolling());
    clock.advance(3);
    EXPECT_FALSE(rows.list->isScrolling());
    // Counted once the glide has ended: letting go of the finger does not complete the scroll by
    // itself.
    EXPECT_EQ(completes, 1);
    EXPECT_GT(rows.list->verticalScrollPosition(), released + 100);
    EXPECT_LE(rows.list->verticalScrollPosition(), 900);
}

TEST(ScrollContainer, TouchThatStopsAGlideIsNoTap)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    testkit::drag(screen.stage(), QPointF(180, 350), QPointF(0, -100), 10, 0.1);
    // The glide must still be running when the tap lands, or the tap would reach a row as usual.
    clock.advance(0.1);
    testkit::tapAt(screen.stage(), QPointF(180, 200));
    const qreal stopped = rows.list->verticalScrollPosition();
    // Time enough for a glide to go on, so an unchanged position shows that the touch ended it.
    clock.advance(1);
    EXPECT_EQ(rows.list->verticalScrollPosition(), stopped);
    EXPECT_TRUE(rows.tapped.isEmpty());
}

TEST(ScrollContainer, ScrollsToAPositionOverTime)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    rows.list->scrollToPosition(0, 600, 0.5);
    clock.advance(0.25);
    // A steady pace would be at exactly 300 halfway through; easing out is ahead of that.
    EXPECT_GT(rows.list->verticalScrollPosition(), 300) << "eases out";
    EXPECT_LT(rows.list->verticalScrollPosition(), 600);
    clock.advance(0.25);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 600);
}

TEST(ScrollContainer, AnAnimatedScrollStopsAtTheEndOfTheContent)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    rows.list->scrollToPosition(0, 5000, 0.1);
    clock.advance(0.05);
    // Halfway in time the content is still short of 900, so the scroll heads for the real end and
    // does not race towards 5000 and get cut off.
    EXPECT_LT(rows.list->verticalScrollPosition(), 900);
    // Goes to 0.11 seconds in all, just past the scroll's 0.1.
    clock.advance(0.06);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 900);
    rows.list->scrollToPosition(0, -50, 0.1);
    clock.advance(0.11);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 0);
}

TEST(ScrollContainer, ARowUnderAScaleTweenTakesItsScaledRoomInEveryFrame)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    DisplayObject* shrinking = rows.list->childAt(1);
    DisplayObject* next = rows.list->childAt(2);
    Tween::to(shrinking, 0.3, {{"scaleY", 0.1}});
    // 18 frames are the tween's 0.3 seconds at 60 frames a second. Validating after each one shows
    // that the layout keeps up with the scale, not just with its end value.
    for (int frame = 0; frame < 18; ++frame) {
        clock.advanceFrames(1);
        rows.list->validate();
        // Row 1 starts at 60 and takes 60 times its scale, so row 2 moves from 120 up to 66.
        EXPECT_DOUBLE_EQ(next->y(), 60 + 60 * shrinking->scaleY()) << "frame " << frame;
    }
    EXPECT_DOUBLE_EQ(shrinking->scaleY(), 0.1);
    // At a scale of 0.1 the row gives up 54 of its 60 points, which shortens the scroll range to
    // 846.
    EXPECT_EQ(rows.list->maxVerticalScrollPosition(), 1200 - 54 - 300) << "the content closes up";
}

TEST(ScrollContainer, WithoutElasticEdgesStopsAtTheStart)
{
    OffscreenStage screen;
    RowList rows(screen);
    rows.list->setHasElasticEdges(false);
    // The finger pulls down while the list is at its start, so there is nothing to scroll to in
    // that direction.
    testkit::press(screen.stage(), QPointF(180, 150));
    for (int step = 1; step <= 10; ++step)
        testkit::move(screen.stage(), QPointF(180, 150 + step * 10));
    EXPECT_EQ(rows.list->verticalScrollPosition(), 0);
    testkit::release(screen.stage(), QPointF(180, 250));
}

TEST(ScrollContainer, ElasticEdgesStretchPastTheStartAndSpringBack)
{
    OffscreenStage screen;
    testkit::HandClock clock;
    RowList rows(screen);
    testkit::press(screen.stage(), QPointF(180, 150));
    for (int step = 1; step <= 10; ++step)
        testkit::move(screen.stage(), QPointF(180, 150 + step * 10));
    // The finger goes 100 points and loses the first step of 10; half of the remaining 90 is 45.
    EXPECT_NEAR(rows.list->verticalScrollPosition(), -45, 1) << "half the finger's way past the edge";
    testkit::release(screen.stage(), QPointF(180, 250));
    clock.advance(0.5);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 0);
}

TEST(ScrollContainer, NestedScrollersTakeTheDragsOfTheirOwnDirection)
{
    OffscreenStage screen;
    RowList rows(screen);
    auto* strip = new ScrollContainer;
    // With vertical scrolling off, the strip has no claim on an upright drag.
    strip->setVerticalScrollPolicy(ScrollPolicy::Off);
    strip->setLayout(std::make_shared<HorizontalLayout>());
    strip->setHeight(60);
    for (int i = 0; i < 10; ++i) {
        auto* tile = new Image(testkit::solidTexture());
        tile->setSize(100, 60);
        strip->addChild(tile);
    }
    // The strip becomes the first row, from 100 to 160 on the stage. The first drag starts on it
    // at y 130, the second on the rows below it at y 300.
    rows.list->addChildAt(strip, 0);
    screen.validate();

    // Each drag loses its first step, which only tells that the touch is a drag.
    testkit::drag(screen.stage(), QPointF(300, 130), QPointF(-200, 0), 10);
    // Ten steps of 20, less the first, make 180. The ten tiles are 1000 wide in a view of 360, so
    // the end at 640 is not reached.
    EXPECT_NEAR(strip->horizontalScrollPosition(), 180, 1);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 0);

    testkit::drag(screen.stage(), QPointF(300, 300), QPointF(0, -100), 10);
    EXPECT_NEAR(rows.list->verticalScrollPosition(), 90, 1);
    EXPECT_NEAR(strip->horizontalScrollPosition(), 180, 1);
}

TEST(ScrollContainer, ClipsItsContentUnlessToldNot)
{
    OffscreenStage screen;
    RowList rows(screen);
    // The list ends at y 400, so this point can show a row only when clipping is off.
    EXPECT_EQ(screen.pixel(QPointF(180, 450)), QColor(Qt::black)) << "rows below the list are cut off";
    rows.list->setClipContent(false);
    EXPECT_NE(screen.pixel(QPointF(180, 450)), QColor(Qt::black));
}

TEST(ScrollContainer, MouseWheelScrolls)
{
    OffscreenStage screen;
    RowList rows(screen);
    QWidget* viewport = screen.view().viewport();
    // The event takes window coordinates, so the stage point goes through the view's transform
    // first.
    const QPointF at = screen.view().viewportTransform().map(QPointF(180, 200));
    // An angle of 120 is one notch of a common wheel in Qt, and a negative y turns towards the
    // user, which scrolls down. One notch moves the content 60 points.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(rows.list->verticalScrollPosition(), 60);
}
