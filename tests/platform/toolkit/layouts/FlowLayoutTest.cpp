/*
 * Checks how FlowLayout breaks items into rows and what size it reports. items() owns the objects,
 * list() hands the layout plain pointers to them, and positions() reads back where they were put.
 * The tests cover a fixed width, no width at all and a width that is just limited.
 */
#include "platform/toolkit/layouts/FlowLayout.h"

#include "platform/engine/DisplayObject.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::vector<std::unique_ptr<DisplayObject>> items(int count, const QSizeF& size)
{
    std::vector<std::unique_ptr<DisplayObject>> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(std::make_unique<DisplayObject>());
        result.back()->setSize(size.width(), size.height());
    }
    return result;
}

// The pointers are borrowed, so the vector must outlive their use by the layout.
QList<DisplayObject*> list(const std::vector<std::unique_ptr<DisplayObject>>& objects)
{
    QList<DisplayObject*> result;
    for (const auto& object : objects)
        result << object.get();
    return result;
}

QList<QPointF> positions(const std::vector<std::unique_ptr<DisplayObject>>& objects)
{
    QList<QPointF> result;
    for (const auto& object : objects)
        result << object->pos();
    return result;
}

} // namespace

TEST(FlowLayout, WrapsRowsWithinTheInnerWidth)
{
    struct Case
    {
        const char* name;
        qreal horizontalGap, verticalGap, padding;
        HorizontalAlign align;
        QList<QPointF> expected;
        QSizeF size;
    };
    // Five 40x20 items in a container 110 wide.
    const Case cases[] = {
        {"no gaps", 0, 0, 0, HorizontalAlign::Left, {{0, 0}, {40, 0}, {0, 20}, {40, 20}, {0, 40}}, {110, 60}},
        {"gaps", 10, 5, 0, HorizontalAlign::Left, {{0, 0}, {50, 0}, {0, 25}, {50, 25}, {0, 50}}, {110, 70}},
        {"padding",
         0,
         0,
         10,
         HorizontalAlign::Left,
         {{10, 10}, {50, 10}, {10, 30}, {50, 30}, {10, 50}},
         {110, 80}},
        {"centred rows",
         10,
         0,
         0,
         HorizontalAlign::Center,
         {{10, 0}, {60, 0}, {10, 20}, {60, 20}, {35, 40}},
         {110, 60}},
        {"right rows",
         10,
         0,
         0,
         HorizontalAlign::Right,
         {{20, 0}, {70, 0}, {20, 20}, {70, 20}, {70, 40}},
         {110, 60}},
    };
    // With gaps, two items take 40 + 10 + 40 = 90 of the 110 and a third would need 140, so it
    // wraps; three rows make 3 x 20 + 2 x 5 = 70. Each row is aligned by itself: centred, a full
    // row starts at (110 - 90) / 2 = 10 and the lone last item at 35.
    for (const auto& c : cases) {
        auto objects = items(5, QSizeF(40, 20));
        FlowLayout layout;
        layout.setHorizontalGap(c.horizontalGap);
        layout.setVerticalGap(c.verticalGap);
        layout.setPadding(c.padding);
        layout.setHorizontalAlign(c.align);
        LayoutBounds bounds;
        bounds.explicitWidth = 110;
        EXPECT_EQ(layout.layout(list(objects), bounds), c.size) << c.name;
        EXPECT_EQ(positions(objects), c.expected) << c.name;
    }
}

TEST(FlowLayout, RowsTakeTheirTallestItemAndOneRowWithoutWidth)
{
    auto objects = items(3, QSizeF(40, 20));
    objects[1]->setHeight(50);
    FlowLayout layout;
    layout.setGap(10);
    // No width means no wrapping: 3 x 40 + 2 x 10 = 140, as high as the tallest item.
    EXPECT_EQ(layout.layout(list(objects), LayoutBounds{}), QSizeF(140, 50));

    LayoutBounds narrow;
    // A greatest width wraps as a fixed one does: 90 fits in 95, and the third item goes below the
    // 50 high one and the gap, at 60.
    narrow.maxWidth = 95;
    layout.layout(list(objects), narrow);
    EXPECT_EQ(positions(objects), (QList<QPointF>{{0, 0}, {50, 0}, {0, 60}}));
}
