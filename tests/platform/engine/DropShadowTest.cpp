#include "platform/engine/DropShadowEffect.h"
#include "platform/engine/Image.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DropShadow, FallsAtItsDistanceAndAngleInPoints)
{
    testkit::OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* card = screen.add(new Image(testkit::solidTexture()));
    card->setPos(50, 50);
    card->setSize(100, 100);
    card->setDropShadow(
        DropShadow{.distance = 10, .angle = M_PI / 2, .color = 0x000000, .alpha = 1, .blur = 0});

    const QImage picture = screen.render();
    auto at = [&picture](qreal x, qreal y) { return picture.pixelColor(QPoint(int(x * 2), int(y * 2))); };
    EXPECT_EQ(at(100, 155), QColor(Qt::black)) << "shadow 10 points below the card";
    EXPECT_EQ(at(100, 165), QColor(Qt::white)) << "and not further";
    EXPECT_EQ(at(100, 45), QColor(Qt::white)) << "nothing above the card";
    EXPECT_EQ(at(100, 100), QColor(Qt::white)) << "the card covers its own shadow";

    ASSERT_NE(card->dropShadowEffect(), nullptr);
    card->dropShadowEffect()->setProperty("distance", 20);
    EXPECT_EQ(screen.pixel(QPointF(100, 165)), QColor(Qt::black)) << "distance is a tweenable property";

    card->setDropShadow(std::nullopt);
    EXPECT_EQ(screen.pixel(QPointF(100, 155)), QColor(Qt::white));
}

TEST(DropShadow, IsDrawnAgainWhenItsObjectChangesOrMoves)
{
    testkit::OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* card = screen.add(new Image(testkit::solidTexture()));
    card->setPos(50, 50);
    card->setSize(100, 100);
    card->setColor(0x0000ff);
    card->setDropShadow(
        DropShadow{.distance = 10, .angle = M_PI / 2, .color = 0xff0000, .alpha = 1, .blur = 0});
    EXPECT_EQ(screen.pixel(QPointF(100, 100)), QColor(Qt::blue));
    EXPECT_EQ(screen.pixel(QPointF(100, 155)), QColor(Qt::red));

    card->setColor(0x00ff00);
    EXPECT_EQ(screen.pixel(QPointF(100, 100)), QColor(Qt::green)) << "a new picture of the object";
    card->setPos(50, 80);
    EXPECT_EQ(screen.pixel(QPointF(100, 185)), QColor(Qt::red)) << "the shadow goes with the object";
    EXPECT_EQ(screen.pixel(QPointF(100, 65)), QColor(Qt::white)) << "nothing left where it was";
}
