/*
 * Builds small trees of display objects and checks order, ownership, stage events, bounds and hit
 * testing. Drawing order is read back as the colour of a pixel where squares overlap, and lifetime
 * through QPointers, which turn null once their object is destroyed. Disposed objects are marked
 * at once but destroyed by a deferred delete event, so the tests send those events themselves
 * before they expect null.
 */
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Squares that are not moved cover the same 100 by 100 points from the origin, so the colour at
// (50, 50) tells which of them is drawn last.
Image* square(QColor color, const QString& name)
{
    auto* image = new Image(testkit::solidTexture(color));
    image->setSize(100, 100);
    image->setName(name);
    return image;
}

QStringList names(const DisplayObject& parent)
{
    QStringList result;
    for (int i = 0; i < parent.numChildren(); ++i)
        result << parent.childAt(i)->name();
    return result;
}

} // namespace

TEST(DisplayObject, ChildrenKeepTheirOrderAndTheLastIsDrawnOnTop)
{
    testkit::OffscreenStage screen;
    auto* group = screen.add(new DisplayObject);
    group->addChild(square(Qt::red, "red"));
    group->addChild(square(Qt::green, "green"));
    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::green));

    group->addChildAt(square(Qt::blue, "skin"), 0);
    EXPECT_EQ(names(*group), (QStringList{"skin", "red", "green"}));
    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::green)) << "index 0 lies behind the others";

    // Adding a child that is already there moves it to the end: the list still holds three names,
    // not four.
    group->addChild(group->childByName("red"));
    EXPECT_EQ(names(*group), (QStringList{"skin", "green", "red"}));
    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::red));

    // Red leaves its place at the end and lands at index 1, so green goes from index 1 to 2 and is
    // on top again.
    group->addChildAt(group->childByName("red"), 1);
    EXPECT_EQ(names(*group), (QStringList{"skin", "red", "green"}));
    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::green));
    EXPECT_EQ(group->childIndex(group->childByName("green")), 2);
    EXPECT_EQ(group->childByName("none"), nullptr);
}

TEST(DisplayObject, RemoveKeepsOrDisposesTheChild)
{
    testkit::OffscreenStage screen;
    auto* group = screen.add(new DisplayObject);
    QPointer<Image> kept = static_cast<Image*>(group->addChild(square(Qt::red, "kept")));
    QPointer<Image> dropped = static_cast<Image*>(group->addChild(square(Qt::green, "dropped")));

    group->removeChild(kept);
    group->removeChild(dropped, true);
    // No event loop runs here, so pending deletions happen only when sent by hand; without this,
    // dropped would still be alive below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(kept.isNull());
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_EQ(kept->parentObject(), nullptr);
    EXPECT_EQ(kept->scene(), nullptr) << "a removed child leaves the scene";
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::black));
    delete kept;
}

TEST(DisplayObject, DisposeTakesTheWholeBranch)
{
    testkit::OffscreenStage screen;
    auto* branch = screen.add(new DisplayObject);
    QPointer<DisplayObject> middle = branch->addChild(new DisplayObject);
    QPointer<DisplayObject> leaf = middle->addChild(square(Qt::red, "leaf"));
    QPointer<DisplayObject> top = branch;

    branch->dispose();
    EXPECT_TRUE(leaf->isDisposed());
    EXPECT_EQ(screen.stage().numChildren(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
    EXPECT_TRUE(middle.isNull());
    EXPECT_TRUE(leaf.isNull());
}

TEST(DisplayObject, TheStageTakesItsWholeTreeWithIt)
{
    auto stage = std::make_unique<Stage>();
    QList<QPointer<DisplayObject>> tree;
    for (int i = 0; i < 3; ++i) {
        DisplayObject* branch = stage->addChild(new DisplayObject);
        tree.append(branch);
        tree.append(branch->addChild(square(Qt::red, "leaf")));
        // Each round records three objects: the branch, its leaf and one two levels below the
        // branch, so nine pointers have to turn null.
        tree.append(branch->addChild(new DisplayObject)->addChild(new DisplayObject));
    }
    stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<DisplayObject>& object : tree)
        EXPECT_TRUE(object.isNull());
}

TEST(DisplayObject, StagePresenceIsAnnouncedOncePerChange)
{
    Stage stage;
    auto* group = new DisplayObject;
    // The listeners sit one level below the object that is added or removed, so the change has to
    // be passed down the branch.
    auto* child = group->addChild(new DisplayObject);
    int added = 0, removed = 0;
    child->addEventListener(Event::ADDED_TO_STAGE, child, [&added](Event&) { ++added; });
    child->addEventListener(Event::REMOVED_FROM_STAGE, child, [&removed](Event&) { ++removed; });

    EXPECT_FALSE(child->isOnStage());
    stage.addChild(group);
    EXPECT_TRUE(child->isOnStage());
    EXPECT_EQ(child->stage(), &stage);
    stage.addChild(group);
    EXPECT_EQ(added, 1) << "moving within the stage is no new arrival";

    stage.removeChild(group);
    EXPECT_FALSE(child->isOnStage());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(child->stage(), nullptr);
    delete group;
}

TEST(DisplayObject, ChildAddedWhileArrivingIsOnTheStageAtOnce)
{
    Stage stage;
    auto* parent = new DisplayObject;
    int childArrivals = 0;
    // The child is added while its parent's arrival is still being announced. That announcement
    // must not reach the child a second time, which its late listener would count.
    parent->addEventListener(Event::ADDED_TO_STAGE, parent, [&](Event&) {
        auto* child = parent->addChild(new DisplayObject);
        EXPECT_TRUE(child->isOnStage());
        child->addEventListener(Event::ADDED_TO_STAGE, child, [&](Event&) { ++childArrivals; });
    });
    stage.addChild(parent);
    EXPECT_EQ(childArrivals, 0) << "the child arrived before it listened, and only once";
    EXPECT_TRUE(parent->childAt(0)->isOnStage());
}

TEST(DisplayObject, BoundsFollowPositionAndScale)
{
    DisplayObject object;
    object.setSize(40, 20);
    object.setPos(10, 5);
    object.setScaleX(2);
    object.setScaleY(0.5);
    // The position stays the top left corner and only the size is scaled: 40 * 2 = 80 wide and 20
    // * 0.5 = 10 high.
    EXPECT_EQ(object.bounds(), QRectF(10, 5, 80, 10));
}

TEST(DisplayObject, HitTestFindsTheTopmostTouchableObject)
{
    Stage stage;
    auto* below = stage.addChild(square(Qt::red, "below"));
    auto* group = stage.addChild(new DisplayObject);
    auto* above = group->addChild(square(Qt::green, "above"));
    // Above now covers 50 to 150 on both axes and below 0 to 100, so (60, 60) lies in both and
    // (10, 10) in below alone.
    above->setPos(50, 50);

    EXPECT_EQ(stage.hitTest(QPointF(10, 10)), below);
    EXPECT_EQ(stage.hitTest(QPointF(60, 60)), above);
    EXPECT_EQ(stage.hitTest(QPointF(300, 300)), &stage) << "the stage takes touches on nothing";

    // The group's own size becomes the clip: it ends at 55, so (60, 60) falls outside although
    // above itself still covers it.
    group->setClipsChildren(true);
    group->setSize(55, 55);
    EXPECT_EQ(stage.hitTest(QPointF(60, 60)), below) << "clipped parts take no touch";
}
