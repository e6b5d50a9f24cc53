/*
 * Checks VerticalLayout and HorizontalLayout, which share the settings of LinearLayout, by
 * comparing item boxes with worked ones. Items owns the objects and reads back their boxes, and
 * apply() copies an Options onto either layout. The tests cover defaults, gaps, paddings and
 * alignment in a container of fixed size, measuring without one, and percent sizes that divide the
 * space left over.
 */
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

#include "platform/engine/DisplayObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Stands for no value, both for a percent size and for a first or last gap.
constexpr qreal N = LinearLayoutData::NONE;

// Items of the given sizes, with optional percent sizes.
struct Items
{
    explicit Items(std::initializer_list<QSizeF> sizes)
    {
        for (const QSizeF& size : sizes) {
            objects.push_back(std::make_unique<DisplayObject>());
            objects.back()->setSize(size.width(), size.height());
        }
    }
    // Replaces the item's layout data, so a call sets both percentages at once; pass N for a side
    // that should keep the item's own size.
    void percent(int index, qreal width, qreal height)
    {
        objects[index]->setLayoutData(std::make_shared<LinearLayoutData>(width, height));
    }
    // Hands out borrowed pointers in the order of construction, which is also the order of layout;
    // this object must outlive them.
    QList<DisplayObject*> list() const
    {
        QList<DisplayObject*> result;
        for (const auto& object : objects)
            result << object.get();
        return result;
    }
    QList<QRectF> rects() const
    {
        QList<QRectF> result;
        for (const auto& object : objects)
            result << QRectF(object->pos(), object->size());
        return result;
    }
    std::vector<std::unique_ptr<DisplayObject>> objects;
};

LayoutBounds sized(qreal width, qreal height)
{
    LayoutBounds bounds;
    bounds.explicitWidth = width;
    bounds.explicitHeight = height;
    return bounds;
}

// Mirrors the defaults of a new layout, so a case names just what it changes. A first or last gap
// left at N falls back to the plain gap.
struct Options
{
    qreal gap = 0, firstGap = N, lastGap = N;
    QMarginsF paddings = {};
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

// Takes the base class, so the tests of both directions can use it.
void apply(LinearLayout& layout, const Options& setup)
{
    layout.setGap(setup.gap);
    layout.setFirstGap(setup.firstGap);
    layout.setLastGap(setup.lastGap);
    layout.setPaddings(setup.paddings);
    layout.setHorizontalAlign(setup.horizontal);
    layout.setVerticalAlign(setup.vertical);
}

} // namespace

TEST(LinearLayout, FreshLayoutHasTheToolkitDefaults)
{
    VerticalLayout layout;
    EXPECT_EQ(layout.gap(), 0);
    // Unset gaps are NaN, which equals nothing, not even itself, so they need isnan rather than a
    // comparison.
    EXPECT_TRUE(std::isnan(layout.firstGap()));
    EXPECT_TRUE(std::isnan(layout.lastGap()));
    EXPECT_EQ(layout.paddings(), QMarginsF());
    EXPECT_EQ(layout.horizontalAlign(), HorizontalAlign::Left);
    EXPECT_EQ(layout.verticalAlign(), VerticalAlign::Top);
    EXPECT_TRUE(layout.useVirtualLayout());
    EXPECT_FALSE(layout.hasVariableItemDimensions());
}

TEST(VerticalLayout, StacksItemsWithGapsPaddingsAndAlignment)
{
    struct Case
    {
        const char* name;
        Options setup;
        QList<QRectF> expected;
    };
    // Items 40x20, 60x10, 20x30 in a 100 x 200 container.
    const Case cases[] = {
        {"defaults", {}, {{0, 0, 40, 20}, {0, 20, 60, 10}, {0, 30, 20, 30}}},
        {"gap", {.gap = 5}, {{0, 0, 40, 20}, {0, 25, 60, 10}, {0, 40, 20, 30}}},
        {"first and last gap",
         {.gap = 5, .firstGap = 1, .lastGap = 9},
         {{0, 0, 40, 20}, {0, 21, 60, 10}, {0, 40, 20, 30}}},
        {"paddings", {.paddings = QMarginsF(4, 3, 2, 1)}, {{4, 3, 40, 20}, {4, 23, 60, 10}, {4, 33, 20, 30}}},
        {"centre and middle",
         {.horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle},
         {{30, 70, 40, 20}, {20, 90, 60, 10}, {40, 100, 20, 30}}},
        {"right and bottom",
         {.paddings = QMarginsF(0, 0, 10, 10),
          .horizontal = HorizontalAlign::Right,
          .vertical = VerticalAlign::Bottom},
         {{50, 130, 40, 20}, {30, 150, 60, 10}, {70, 160, 20, 30}}},
        {"justify",
         {.paddings = QMarginsF(8, 0, 8, 0), .horizontal = HorizontalAlign::Justify},
         {{8, 0, 84, 20}, {8, 20, 84, 10}, {8, 30, 84, 30}}},
    };
    // The first gap follows the first item and the last gap precedes the last one: 20 + 1 = 21,
    // then 21 + 10 + 9 = 40, so with three items the plain gap of 5 is not used. In the middle,
    // the 60 high stack starts at (200 - 60) / 2 = 70, while each item is centred across by its
    // own width.
    for (const auto& c : cases) {
        // New items for each case, because justifying changes their sizes.
        Items items{{40, 20}, {60, 10}, {20, 30}};
        VerticalLayout layout;
        apply(layout, c.setup);
        EXPECT_EQ(layout.layout(items.list(), sized(100, 200)), QSizeF(100, 200)) << c.name;
        EXPECT_EQ(items.rects(), c.expected) << c.name;
    }
}

TEST(VerticalLayout, MeasuresWithoutAnExplicitSize)
{
    Items items{{40, 20}, {60, 10}, {20, 30}};
    VerticalLayout layout;
    // QMarginsF takes left, top, right, bottom, so 1 and 3 add to the width, 2 and 4 to the
    // height.
    apply(layout, {.gap = 5, .paddings = QMarginsF(1, 2, 3, 4), .horizontal = HorizontalAlign::Justify});
    EXPECT_EQ(layout.layout(items.list(), LayoutBounds{}), QSizeF(1 + 60 + 3, 2 + 60 + 10 + 4));
    // With no container width to fill, the widest item sets the inner width.
    EXPECT_EQ(items.objects[0]->width(), 60) << "justified to the widest item";
}

TEST(VerticalLayout, PercentHeightsShareTheRestAndPercentWidthsTakeTheInnerWidth)
{
    Items items{{40, 20}, {40, 5}, {40, 5}};
    items.percent(1, 50, 100);
    // The percentages add up to 400, so they act as weights and not as shares of the container:
    // 160 x 100 / 400 = 40 and 160 x 300 / 400 = 120.
    items.percent(2, N, 300);
    VerticalLayout layout;
    apply(layout, {.gap = 10, .paddings = QMarginsF(10, 10, 10, 10)});
    layout.layout(items.list(), sized(120, 220));
    // 220 less paddings 20, gaps 20 and the fixed 20 leaves 160, shared 100 : 300.
    EXPECT_EQ(items.objects[1]->size(), QSizeF(50, 40));
    // Without a percent width the item keeps its 40; the one before takes half of the inner width,
    // 120 - 20 = 100.
    EXPECT_EQ(items.objects[2]->size(), QSizeF(40, 120));
    EXPECT_EQ(items.objects[2]->y(), 10 + 20 + 10 + 40 + 10);

    Items loose{{40, 20}, {40, 5}};
    loose.percent(1, 50, 100);
    layout.layout(loose.list(), LayoutBounds{});
    EXPECT_EQ(loose.objects[1]->size(), QSizeF(40, 5)) << "without a container size items keep theirs";
}

TEST(HorizontalLayout, RowsItemsWithGapsPaddingsAndAlignment)
{
    struct Case
    {
        const char* name;
        Options setup;
        QList<QRectF> expected;
    };
    // Items 20x40, 10x60, 30x20 in a 200 x 100 container.
    const Case cases[] = {
        {"defaults", {}, {{0, 0, 20, 40}, {20, 0, 10, 60}, {30, 0, 30, 20}}},
        {"gaps", {.gap = 5, .firstGap = 1, .lastGap = 9}, {{0, 0, 20, 40}, {21, 0, 10, 60}, {40, 0, 30, 20}}},
        {"middle",
         {.vertical = VerticalAlign::Middle},
         {{0, 30, 20, 40}, {20, 20, 10, 60}, {30, 40, 30, 20}}},
        {"centre and bottom",
         {.horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Bottom},
         {{70, 60, 20, 40}, {90, 40, 10, 60}, {100, 80, 30, 20}}},
        {"vertical justify",
         {.paddings = QMarginsF(0, 5, 0, 5), .vertical = VerticalAlign::Justify},
         {{0, 5, 20, 90}, {20, 5, 10, 90}, {30, 5, 30, 90}}},
    };
    // Here the gaps run along x and the vertical alignment works across the row: an item 40 high
    // sits at (100 - 40) / 2 = 30 in the middle, and justified items get 100 - 5 - 5 = 90.
    // Centred, the 60 wide row starts at (200 - 60) / 2 = 70.
    for (const auto& c : cases) {
        Items items{{20, 40}, {10, 60}, {30, 20}};
        HorizontalLayout layout;
        apply(layout, c.setup);
        layout.layout(items.list(), sized(200, 100));
        EXPECT_EQ(items.rects(), c.expected) << c.name;
    }
}

TEST(HorizontalLayout, TwoFullWidthItemsShareWhatTheMiddleOneLeaves)
{
    Items items{{40, 40}, {40, 20}, {40, 40}};
    items.percent(0, 100, N);
    items.percent(2, 100, N);
    HorizontalLayout layout;
    layout.setVerticalAlign(VerticalAlign::Middle);
    layout.layout(items.list(), sized(200, 40));
    // The fixed item leaves 200 - 40 = 160, split evenly between two equal weights. It is 20 high
    // in a row of 40, so the middle puts it at y 10.
    EXPECT_EQ(items.rects(), (QList<QRectF>{{0, 0, 80, 40}, {80, 10, 40, 20}, {120, 0, 80, 40}}));

    Items natural{{40, 40}, {40, 20}, {40, 40}};
    natural.percent(0, 100, N);
    natural.percent(2, 100, N);
    // With no width there is nothing left to share, and the row measures 3 x 40 = 120.
    EXPECT_EQ(layout.layout(natural.list(), LayoutBounds{}), QSizeF(120, 40)) << "each keeps its own size";
}
