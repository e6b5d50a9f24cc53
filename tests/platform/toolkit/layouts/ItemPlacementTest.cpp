/*
 * Checks that ItemPlacement works out boxes from bare item sizes and a layout's settings, with no
 * display objects involved. The first test runs one list of sizes through five kinds of layout and
 * compares the boxes and the content size. The second asks which width or height a layout imposes
 * on its items, where NaN means that it imposes none.
 */
#include "platform/toolkit/layouts/ItemPlacement.h"
#include "platform/toolkit/layouts/FlowLayout.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/TiledRowsLayout.h"
#include "platform/toolkit/layouts/VerticalLayout.h"
#include "platform/toolkit/layouts/WaterfallLayout.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

TEST(ItemPlacement, PlacesItemsAsEachLayoutDoes)
{
    const QList<QSizeF> sizes{{100, 30}, {60, 50}, {80, 20}, {120, 40}};
    const QSizeF visible(200, 400);
    const struct Case
    {
        const char* name;
        // Builds a new layout for its case, so no setting carries over to the next.
        std::function<std::shared_ptr<Layout>()> make;
        QList<QRectF> boxes;
        QSizeF content;
    } cases[] = {
        {"vertical: gaps, first and last gap, paddings, justified",
         [] {
             auto l = std::make_shared<VerticalLayout>();
             l->setGap(5);
             l->setFirstGap(10);
             l->setLastGap(1);
             l->setPadding(4);
             l->setHorizontalAlign(HorizontalAlign::Justify);
             return l;
         },
         {{4, 4, 192, 30}, {4, 44, 192, 50}, {4, 99, 192, 20}, {4, 120, 192, 40}},
         {200, 164}},
        {"vertical: centred across",
         [] {
             auto l = std::make_shared<VerticalLayout>();
             l->setHorizontalAlign(HorizontalAlign::Center);
             return l;
         },
         {{50, 0, 100, 30}, {70, 30, 60, 50}, {60, 80, 80, 20}, {40, 100, 120, 40}},
         {120, 140}},
        {"horizontal: stretched to the height",
         [] {
             auto l = std::make_shared<HorizontalLayout>();
             l->setGap(10);
             l->setVerticalAlign(VerticalAlign::Justify);
             return l;
         },
         {{0, 0, 100, 400}, {110, 0, 60, 400}, {180, 0, 80, 400}, {270, 0, 120, 400}},
         {390, 400}},
        {"flow: rows that wrap at the width",
         [] {
             auto l = std::make_shared<FlowLayout>();
             l->setHorizontalGap(10);
             l->setVerticalGap(5);
             return l;
         },
         {{0, 0, 100, 30}, {110, 0, 60, 50}, {0, 55, 80, 20}, {0, 80, 120, 40}},
         {170, 120}},
        {"waterfall: each item under the shorter column",
         [] {
             auto l = std::make_shared<WaterfallLayout>();
             l->setGap(10);
             return l;
         },
         {{0, 0, 95, 30}, {105, 0, 95, 50}, {0, 40, 95, 20}, {105, 60, 95, 40}},
         {200, 100}},
        {"tiled rows: tiles as large as the largest item, centred",
         [] {
             auto l = std::make_shared<TiledRowsLayout>();
             l->setGap(0);
             return l;
         },
         {{10, 10, 100, 30}, {150, 0, 60, 50}, {20, 65, 80, 20}, {120, 55, 120, 40}},
         {240, 100}},
    };
    // The vertical case steps down by 4 + 30 + 10 = 44, 44 + 50 + 5 = 99 and 99 + 20 + 1 = 120,
    // and ends at 120 + 40 + 4 = 164. In the waterfall the third item goes under the first, which
    // ends at 30 against 50; that column then ends at 60, so the fourth goes under the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Layout> layout = c.make();
        // The content may differ from the room: the horizontal row is 390 wide in a room of 200,
        // and the centred column reports its widest item, 120.
        QSizeF room = visible;
        // The largest item makes tiles of 120 x 50, and two of them side by side need 240 rather
        // than 200.
        if (qobject_cast<TiledRowsLayout*>(layout.get()))
            room = QSizeF(240, 400);
        const ItemPlacement::Result placed = ItemPlacement::place(layout.get(), sizes, room);
        EXPECT_EQ(placed.boxes, c.boxes);
        EXPECT_EQ(placed.content, c.content);
    }
}

TEST(ItemPlacement, TellsTheSizeALayoutGivesItsItems)
{
    auto justified = std::make_shared<VerticalLayout>();
    justified->setHorizontalAlign(HorizontalAlign::Justify);
    justified->setPadding(10);
    // Justified items get the width less both paddings, 360 - 20; their height stays their own.
    EXPECT_EQ(ItemPlacement::givenItemWidth(justified.get(), QSizeF(360, 640)), 340);
    EXPECT_TRUE(std::isnan(ItemPlacement::givenItemHeight(justified.get(), QSizeF(360, 640))));
    auto waterfall = std::make_shared<WaterfallLayout>();
    waterfall->setHorizontalGap(8);
    waterfall->setPadding(8);
    // Two columns share what the paddings and the gap leave: (360 - 16 - 8) / 2 = 168.
    EXPECT_EQ(ItemPlacement::givenItemWidth(waterfall.get(), QSizeF(360, 640)), 168);
    auto flow = std::make_shared<FlowLayout>();
    EXPECT_TRUE(std::isnan(ItemPlacement::givenItemWidth(flow.get(), QSizeF(360, 640))));
}
