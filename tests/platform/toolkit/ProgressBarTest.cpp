/*
 * Checks how a ProgressBar turns its value into the box of its fill skin, sideways and upright,
 * and how it treats values outside 0 to 1.
 */
#include "platform/toolkit/ProgressBar.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ProgressBar, FillsItsShareOfTheInnerBox)
{
    testkit::OffscreenStage screen;
    auto* bar = screen.add(new ProgressBar);
    bar->setBackgroundSkin(testkit::box(200, 10));
    auto* fill = testkit::box(1, 1);
    bar->setFillSkin(fill);
    bar->setPadding(2);
    bar->setValue(0.25);
    screen.validate();
    EXPECT_EQ(bar->size(), QSizeF(200, 10)) << "the background skin's size";
    // Padding of 2 leaves 196 x 6 inside the 200 x 10 bar, and a quarter of 196 is 49.
    EXPECT_EQ(QRectF(fill->pos(), fill->size()), QRectF(2, 2, 49, 6));
    EXPECT_EQ(bar->rawChildAt(1), fill) << "the fill lies over the background";

    struct Case
    {
        qreal given, kept;
    };
    // NAN comes last and leaves the value at 0, which the hidden fill below depends on.
    for (const auto& c : {Case{1.5, 1}, Case{-1, 0}, Case{NAN, 0}}) {
        bar->setValue(c.given);
        EXPECT_EQ(bar->value(), c.kept);
    }
    screen.validate();
    EXPECT_FALSE(fill->isVisible()) << "nothing to fill at 0";
}

TEST(ProgressBar, VerticalBarFillsFromTheBottom)
{
    testkit::OffscreenStage screen;
    auto* bar = screen.add(new ProgressBar);
    bar->setDirection(Qt::Vertical);
    bar->setSize(10, 100);
    auto* fill = testkit::box(1, 1);
    bar->setFillSkin(fill);
    bar->setValue(0.3);
    screen.validate();
    // 0.3 of 100 is 30, measured from the bottom, so the fill's top is at 70.
    EXPECT_EQ(QRectF(fill->pos(), fill->size()), QRectF(0, 70, 10, 30));
}
