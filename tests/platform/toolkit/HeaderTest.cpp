/*
 * Lays out one bar on an offscreen stage and checks its height, item positions and title limits,
 * then replaces its right items to see which are disposed.
 */
#include "platform/toolkit/Header.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"

#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Image* box(qreal width, qreal height)
{
    auto* image = new Image;
    image->setSize(width, height);
    return image;
}

} // namespace

TEST(Header, PlacesSideItemsInsideItsPaddingsAndCentresTheTitleBetweenThem)
{
    testkit::OffscreenStage screen;
    auto* header = screen.add(new Header);
    header->setStyleProvider(nullptr);
    header->setTitle(QStringLiteral("Menu"));
    header->setPaddingLeft(4);
    header->setPaddingRight(4);
    header->setGap(2);
    header->setTitleGap(8);
    header->setWidth(360);
    Image* back = box(40, 48);
    header->setLeftItems({back});
    header->setRightItems({box(40, 30), box(40, 48)});
    screen.validate();

    EXPECT_EQ(header->height(), 48);
    EXPECT_EQ(back->pos(), QPointF(4, 0));
    // The right pair ends at the padding: 360 - 4 - (40 + 2 + 40) = 274, and the box 30 high sits
    // at (48 - 30) / 2 = 9.
    EXPECT_EQ(header->rightItems().at(0)->pos(), QPointF(274, 9));
    EXPECT_EQ(header->rightItems().at(1)->pos(), QPointF(316, 0));
    const QRectF title = header->titleRenderer()->bounds();
    // A short title is centred on the bar, at 360 / 2 = 180, not halfway between its limits 52 and
    // 266, which would be 159.
    EXPECT_NEAR(title.center().x(), 180, 0.5);

    header->setTitle(QStringLiteral("A title far too long to fit between the buttons of this bar"));
    screen.validate();
    EXPECT_GE(header->titleRenderer()->x(), 4 + 40 + 8);
    EXPECT_LE(header->titleRenderer()->bounds().right(), 274 - 8);

    // Both pointers are taken before the new set replaces the list they are read from.
    DisplayObject* kept = header->rightItems().at(1);
    DisplayObject* dropped = header->rightItems().at(0);
    header->setRightItems({kept});
    EXPECT_TRUE(dropped->isDisposed()) << "items not in the new set go";
    EXPECT_FALSE(kept->isDisposed());
}
