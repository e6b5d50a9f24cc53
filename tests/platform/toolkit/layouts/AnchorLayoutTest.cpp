/*
 * Checks AnchorLayout by laying out items with chosen anchors and reading back their boxes and the
 * size the layout returns. item() builds an object with its size and layout data, and sized()
 * fixes the container. The first test anchors items to the container, the second hangs them on
 * siblings through the layout data, and the third leaves the container without a size, so that the
 * items decide it.
 */
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/AnchorLayoutData.h"

#include "platform/engine/DisplayObject.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr qreal N = AnchorLayoutData::NONE;

// A field left at N is not anchored. The defaults let a case name just the fields it needs, in the
// order they are declared here, as designated initialisers demand.
struct Anchors
{
    qreal top = N, right = N, bottom = N, left = N, horizontalCenter = N, verticalCenter = N;
    qreal percentWidth = N, percentHeight = N;
};

std::unique_ptr<DisplayObject> item(const QSizeF& size, const Anchors& a)
{
    auto object = std::make_unique<DisplayObject>();
    object->setSize(size.width(), size.height());
    // The constructor takes the four sides clockwise from the top and then the two centres, so the
    // order of arguments matters; the percent sizes go in through setters.
    auto data = std::make_shared<AnchorLayoutData>(a.top, a.right, a.bottom, a.left, a.horizontalCenter,
                                                   a.verticalCenter);
    data->setPercentWidth(a.percentWidth);
    data->setPercentHeight(a.percentHeight);
    object->setLayoutData(data);
    return object;
}

LayoutBounds sized(qreal width, qreal height)
{
    LayoutBounds bounds;
    bounds.explicitWidth = width;
    bounds.explicitHeight = height;
    return bounds;
}

} // namespace

TEST(AnchorLayout, PlacesAnItemByItsAnchorsInAnExplicitContainer)
{
    struct Case
    {
        const char* name;
        Anchors anchors;
        QRectF expected;
    };
    // A 40 x 20 item in a 300 x 200 container.
    const Case cases[] = {
        {"fills the parent", {.top = 0, .right = 0, .bottom = 0, .left = 0}, {0, 0, 300, 200}},
        {"left and vertical centre", {.left = 16, .verticalCenter = 0}, {16, 90, 40, 20}},
        {"spans the width below the top", {.top = 16, .right = 16, .left = 16}, {16, 16, 268, 20}},
        {"right and bottom", {.right = 10, .bottom = 8}, {250, 172, 40, 20}},
        {"centred with offsets", {.horizontalCenter = -20, .verticalCenter = 10}, {110, 100, 40, 20}},
        {"percent width", {.left = 0, .percentWidth = 50}, {0, 0, 150, 20}},
        {"percent height from the bottom", {.bottom = 0, .percentHeight = 25}, {0, 150, 40, 50}},
        {"negative values reach outside",
         {.top = -3, .right = -3, .bottom = -3, .left = -3},
         {-3, -3, 306, 206}},
        {"nothing anchored keeps its place", {}, {0, 0, 40, 20}},
    };
    // One layout serves all the cases, so anything it kept from an earlier case would show in a
    // later one. With right 10 and bottom 8 the item lands at 300 - 10 - 40 = 250 and 200 - 8 - 20
    // = 172; a centre offset of -20 gives (300 - 40) / 2 - 20 = 110.
    AnchorLayout layout;
    for (const auto& c : cases) {
        auto object = item(QSizeF(40, 20), c.anchors);
        const QSizeF size = layout.layout({object.get()}, sized(300, 200));
        EXPECT_EQ(size, QSizeF(300, 200)) << c.name;
        EXPECT_EQ(QRectF(object->pos(), object->size()), c.expected) << c.name;
    }
}

TEST(AnchorLayout, AnchorsRelativeToSiblings)
{
    auto title = item(QSizeF(100, 30), {.top = 16, .left = 16});
    auto text = item(QSizeF(50, 40), {.top = 8, .right = 16, .left = 16});
    auto icon = item(QSizeF(20, 20), {.right = 4});
    auto badge = item(QSizeF(10, 10), {.horizontalCenter = 0, .verticalCenter = 0});
    auto under = item(QSizeF(10, 10), {.bottom = 2});
    // The cast holds because item() gives its objects an AnchorLayoutData.
    auto* textData = static_cast<AnchorLayoutData*>(text->layoutData());
    textData->setTopAnchorDisplayObject(title.get());
    static_cast<AnchorLayoutData*>(icon->layoutData())->setRightAnchorDisplayObject(title.get());
    static_cast<AnchorLayoutData*>(icon->layoutData())->setTop(16);
    auto* badgeData = static_cast<AnchorLayoutData*>(badge->layoutData());
    badgeData->setHorizontalCenterAnchorDisplayObject(title.get());
    badgeData->setVerticalCenterAnchorDisplayObject(title.get());
    static_cast<AnchorLayoutData*>(under->layoutData())->setBottomAnchorDisplayObject(text.get());

    AnchorLayout layout;
    // Listed before the title on purpose: anchors are placed first whatever the order.
    layout.layout({text.get(), icon.get(), badge.get(), under.get(), title.get()}, sized(300, 200));
    EXPECT_EQ(text->pos(), QPointF(16, 54)) << "8 below the title's bottom";
    EXPECT_EQ(text->width(), 268);
    // A right anchor on a sibling counts from the sibling's left edge: the icon ends at 16 - 4 =
    // 12 and starts at -8, outside the container.
    EXPECT_EQ(icon->x(), 16 - 4 - 20) << "4 left of the title";
    // The title's centre is (16 + 50, 16 + 15) = (66, 31), less half the badge, 5 each way.
    EXPECT_EQ(badge->pos(), QPointF(61, 26)) << "centred on the title";
    EXPECT_EQ(under->y(), 54 - 2 - 10) << "2 above the text";
}

TEST(AnchorLayout, ContainerWithoutSizeMeasuresFromItsItems)
{
    auto title = item(QSizeF(100, 30), {.top = 16, .left = 16});
    auto text = item(QSizeF(150, 40), {.top = 8, .left = 16});
    static_cast<AnchorLayoutData*>(text->layoutData())->setTopAnchorDisplayObject(title.get());
    auto centred = item(QSizeF(20, 10), {.horizontalCenter = 50});
    auto stretched = item(QSizeF(10, 10), {.top = -3, .right = -3, .bottom = -3, .left = -3});

    AnchorLayout layout;
    const QSizeF size =
        layout.layout({title.get(), text.get(), centred.get(), stretched.get()}, LayoutBounds{});
    // The text reaches furthest right, 16 + 150 = 166, and the height follows the chain from title
    // to text, 94 in all.
    EXPECT_EQ(size, QSizeF(166, 16 + 30 + 8 + 40));
    // Its anchors of -3 add 3 on each side: 166 + 6 by 94 + 6.
    EXPECT_EQ(stretched->size(), QSizeF(172, 100)) << "a stretched item follows the measured size";

    LayoutBounds limited;
    limited.maxWidth = 120;
    limited.minHeight = 200;
    // The measured 166 x 94 is cut to the greatest width and raised to the least height.
    EXPECT_EQ(layout.layout({title.get(), text.get()}, limited), QSizeF(120, 200));
}
