/*
 * Checks tile sizes, picture heights, the room for descriptions and the limits of tap zones as
 * plain arithmetic. No stage or renderer is built: numbers go into static functions, and the
 * results are compared with figures for a screen of 360 by 640. Where a layout makes its tile's
 * height from its picture's height, the row chains the two functions. Exact comparison of qreal
 * values works because the expected results are whole numbers.
 */
#include "controls/renderers/MenuTileGeometry.h"

#include <gtest/gtest.h>

namespace {

using app::MenuTileGeometry;

constexpr qreal W = 360;
constexpr qreal H = 640;
// Layouts 2 and 4 stretch their tiles over the list less its paddings of 16.
constexpr qreal LIST = W - 32;

TEST(MenuTileGeometry, PictureBoxesAndTileHeightsOnAPhone)
{
    // Two tiles of 156 with three gaps of 16 add up to 360; the full tile's 328 is 360 less 16 on
    // either side.
    EXPECT_EQ(MenuTileGeometry::columnTileWidth(W), 156);
    EXPECT_EQ(MenuTileGeometry::sectionSide(W), 156);
    EXPECT_EQ(MenuTileGeometry::fullTileWidth(W), 328);

    // The layout 1 results fit a picture 140 wide, the tile's 156 less 16: 200 by 100 gives 70 and
    // no size gives 105, while 400 by 800 would give 280 and stops at 0.3 * 640 = 192.
    const struct
    {
        const char* name;
        qreal box;
        qreal expected;
    } rows[] = {
        {"layout 1, twice as high as wide: capped at 0.3 H",
         MenuTileGeometry::columnPictureHeight(156, {400, 800}, H), 192},
        {"layout 1, wide", MenuTileGeometry::columnPictureHeight(156, {200, 100}, H), 70},
        {"layout 1, no size: three quarters of the width",
         MenuTileGeometry::columnPictureHeight(156, {0, 100}, H), 105},
        {"layout 2, wide: the smallest tile",
         MenuTileGeometry::leftTileHeight(MenuTileGeometry::leftPictureHeight(LIST, {200, 100})), 136},
        {"layout 2, upright",
         MenuTileGeometry::leftTileHeight(MenuTileGeometry::leftPictureHeight(LIST, {100, 150})), 212},
        {"layout 2, no size: the smallest tile",
         MenuTileGeometry::leftTileHeight(MenuTileGeometry::leftPictureHeight(LIST, {})), 136},
        {"layout 4, tall: capped (base 131)", MenuTileGeometry::widePictureHeight(328, {100, 400}, H), 192},
        {"layout 4, wide", MenuTileGeometry::widePictureHeight(328, {200, 100}, H), 65},
        {"layout 4, no size: the base", MenuTileGeometry::widePictureHeight(328, {100, 0}, H), 131},
        {"call-back layout 2, no size: base less 16",
         MenuTileGeometry::leftComplicatedTileHeight(
             MenuTileGeometry::leftComplicatedPictureHeight(328, {}, H)),
         131},
        {"call-back layout 2, wide: at least 120",
         MenuTileGeometry::leftComplicatedTileHeight(
             MenuTileGeometry::leftComplicatedPictureHeight(328, {400, 100}, H)),
         120},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.box, row.expected);
    }
}

TEST(MenuTileGeometry, DescriptionsShowWholeLines)
{
    EXPECT_EQ(MenuTileGeometry::leftDescriptionMaxHeight(136, 20, 0), 50);
    EXPECT_EQ(MenuTileGeometry::leftDescriptionMaxHeight(136, 20.5, 0), 50)
        << "the room is cut to a whole number";
    EXPECT_EQ(MenuTileGeometry::leftDescriptionMaxHeight(212, 40, 0), 110);
    // 77 and 76 stand on either side of the limit: one point less brings the room to 10, and a
    // first line appears.
    EXPECT_EQ(MenuTileGeometry::leftDescriptionMaxHeight(136, 77, 0), 0) << "room below 10: no line";
    EXPECT_EQ(MenuTileGeometry::leftDescriptionMaxHeight(136, 76, 0), 10);
    EXPECT_EQ(MenuTileGeometry::leftDescriptionMaxHeight(136, 20, 33), 33) << "the setting";
    EXPECT_EQ(MenuTileGeometry::leftComplicatedDescriptionMaxHeight(131, 30, 0), 35);
    EXPECT_EQ(MenuTileGeometry::leftComplicatedDescriptionMaxHeight(131, 30, 12), 12);
}

TEST(MenuTileGeometry, TapZonesEndAboveTheButtonBand)
{
    // Neighbouring whole values pin each limit, so swapping a strict comparison for an inclusive
    // one would fail here.
    EXPECT_FALSE(MenuTileGeometry::opensAbove(49, MenuTileGeometry::ROW_BUTTON_SIZE));
    EXPECT_TRUE(MenuTileGeometry::opensAbove(50, MenuTileGeometry::ROW_BUTTON_SIZE));
    EXPECT_FALSE(MenuTileGeometry::complicatedColumnOpensAbove(50));
    EXPECT_TRUE(MenuTileGeometry::complicatedColumnOpensAbove(51));
}

} // namespace
