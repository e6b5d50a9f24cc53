/*
 * Calls the layout builders and compares the object each one hands back with the values that were
 * set. The setters return the builder so calls can be chained, and build() gives out the very
 * object being filled, not a copy. A builder therefore stands for one layout: it can still be
 * changed through the builder later, and a second layout needs a second builder. The tests look at
 * untouched defaults first, then at the order of calls, then at each builder's setters.
 */
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/FlowLayoutBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"

#include "platform/engine/DisplayObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace common;
using namespace platform;

TEST(AnchorLayoutDataBuilder, WithoutArgumentsAnchorsNothing)
{
    const auto data = AnchorLayoutDataBuilder().build();
    // NaN marks a value that was not set, since 0 is a valid anchor distance. It is unequal even
    // to itself, so only isnan() can find it.
    for (qreal value : {data->top(), data->right(), data->bottom(), data->left(), data->horizontalCenter(),
                        data->verticalCenter(), data->percentWidth(), data->percentHeight()})
        EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(data->topAnchorDisplayObject(), nullptr);
}

TEST(AnchorLayoutDataBuilder, SetsEveryArgumentAndAnchorAndBuildsTheSameData)
{
    // Only the addresses matter. Six separate objects make a setter that writes to the wrong
    // anchor show up.
    DisplayObject a, b, c, d, e, f;
    // The arguments run top, right, bottom, left, horizontal centre, vertical centre. Each has its
    // own value, so two that were swapped would be noticed.
    AnchorLayoutDataBuilder builder(1, 2, 3, 4, 5, 6);
    builder.leftAnchorDisplayObject(&a)
        .rightAnchorDisplayObject(&b)
        .topAnchorDisplayObject(&c)
        .bottomAnchorDisplayObject(&d)
        .verticalCenterAnchorDisplayObject(&e)
        .horizontalCenterAnchorDisplayObject(&f)
        .percentWidth(50);
    const auto data = builder.build();
    // Compares the pointers, not the contents.
    EXPECT_EQ(builder.build(), data) << "build() gives the data itself";
    EXPECT_EQ(QList<qreal>({data->top(), data->right(), data->bottom(), data->left(),
                            data->horizontalCenter(), data->verticalCenter(), data->percentWidth()}),
              QList<qreal>({1, 2, 3, 4, 5, 6, 50}));
    EXPECT_EQ(QList<DisplayObject*>({data->leftAnchorDisplayObject(), data->rightAnchorDisplayObject(),
                                     data->topAnchorDisplayObject(), data->bottomAnchorDisplayObject(),
                                     data->verticalCenterAnchorDisplayObject(),
                                     data->horizontalCenterAnchorDisplayObject()}),
              QList<DisplayObject*>({&a, &b, &c, &d, &e, &f}));

    // The data obtained earlier changes with the builder, so reusing a builder for another control
    // would alter the first one too.
    builder.percentWidth(25);
    EXPECT_EQ(data->percentWidth(), 25) << "a setter after build() still changes it";
}

TEST(LayoutBuilders, BuildAloneGivesAFreshLayout)
{
    // The builders are temporaries and are gone after each line, while the layouts live on in the
    // returned pointers.
    const auto vertical = VerticalLayoutBuilder().build();
    const auto horizontal = HorizontalLayoutBuilder().build();
    const auto flow = FlowLayoutBuilder().build();
    // The casts to the shared base give the list one element type, so the common defaults are
    // checked in one loop.
    for (const PaddedLayout* layout :
         {static_cast<PaddedLayout*>(vertical.get()), static_cast<PaddedLayout*>(horizontal.get()),
          static_cast<PaddedLayout*>(flow.get())}) {
        EXPECT_EQ(layout->paddings(), QMarginsF());
        EXPECT_EQ(layout->horizontalAlign(), HorizontalAlign::Left);
        EXPECT_EQ(layout->verticalAlign(), VerticalAlign::Top);
        EXPECT_TRUE(layout->useVirtualLayout());
    }
    // Gaps are not part of the shared base here, so they are read from each layout by its own
    // names.
    EXPECT_EQ(vertical->gap(), 0);
    EXPECT_FALSE(vertical->hasVariableItemDimensions());
    EXPECT_EQ(flow->horizontalGap(), 0);
    EXPECT_EQ(flow->verticalGap(), 0);
}

TEST(LayoutBuilders, TwoBuildsGiveTheSameLayout)
{
    VerticalLayoutBuilder vertical;
    HorizontalLayoutBuilder horizontal;
    FlowLayoutBuilder flow;
    // Both calls go to the same builder and must return the same pointer. Two different layouts
    // cannot come from one builder.
    EXPECT_EQ(vertical.build(), vertical.build());
    EXPECT_EQ(horizontal.build(), horizontal.build());
    EXPECT_EQ(flow.build(), flow.build());
}

TEST(LayoutBuilders, SettersApplyInCallOrder)
{
    // setPadding() writes all four sides and the later call replaces the bottom one. In the
    // opposite order the 50 would be overwritten and every side would be 8.
    const auto layout = VerticalLayoutBuilder().setPadding(8).setPaddingBottom(50).build();
    EXPECT_EQ(layout->paddings(), QMarginsF(8, 8, 8, 50));
}

TEST(VerticalLayoutBuilder, SetsEveryProperty)
{
    // The values differ from the defaults checked above, so a setter without effect would fail.
    // Horizontal padding sets left and right to 3, then the left becomes 6; vertical padding sets
    // top and bottom to 5.
    const auto layout = VerticalLayoutBuilder()
                            .setGap(4)
                            .setFirstGap(1)
                            .setLastGap(2)
                            .setHorizontalPadding(3)
                            .setVerticalPadding(5)
                            .setPaddingLeft(6)
                            .setHorizontalAlign(HorizontalAlign::Justify)
                            .setVerticalAlign(VerticalAlign::Middle)
                            .useVirtualLayout(false)
                            .setVariableItemDimensions(true)
                            .build();
    EXPECT_EQ(layout->gap(), 4);
    EXPECT_EQ(layout->firstGap(), 1);
    EXPECT_EQ(layout->lastGap(), 2);
    // QMarginsF takes left, top, right, bottom, so this reads 6, 5, 3, 5.
    EXPECT_EQ(layout->paddings(), QMarginsF(6, 5, 3, 5));
    EXPECT_EQ(layout->horizontalAlign(), HorizontalAlign::Justify);
    EXPECT_EQ(layout->verticalAlign(), VerticalAlign::Middle);
    EXPECT_FALSE(layout->useVirtualLayout());
    EXPECT_TRUE(layout->hasVariableItemDimensions());
}

TEST(HorizontalLayoutBuilder, SetsEveryProperty)
{
    // Each side gets its own number through its own setter, which would reveal a mix-up between
    // sides.
    const auto layout = HorizontalLayoutBuilder()
                            .setGap(8)
                            .setFirstGap(1)
                            .setLastGap(2)
                            .setPaddingTop(1)
                            .setPaddingRight(2)
                            .setPaddingBottom(3)
                            .setPaddingLeft(4)
                            .setVerticalAlign(VerticalAlign::Middle)
                            .setHorizontalAlign(HorizontalAlign::Right)
                            .useVirtualLayout(false)
                            .build();
    EXPECT_EQ(layout->gap(), 8);
    EXPECT_EQ(layout->firstGap(), 1);
    EXPECT_EQ(layout->lastGap(), 2);
    // The left padding of 4 was set last but comes first here, because QMarginsF starts with the
    // left side.
    EXPECT_EQ(layout->paddings(), QMarginsF(4, 1, 2, 3));
    EXPECT_EQ(layout->verticalAlign(), VerticalAlign::Middle);
    EXPECT_EQ(layout->horizontalAlign(), HorizontalAlign::Right);
    EXPECT_FALSE(layout->useVirtualLayout());
}

TEST(FlowLayoutBuilder, SetsEveryProperty)
{
    // A flow layout has two gaps and setGap() writes both, which the two checks below confirm
    // separately.
    const auto both = FlowLayoutBuilder().setGap(8).setPadding(8).build();
    EXPECT_EQ(both->horizontalGap(), 8);
    EXPECT_EQ(both->verticalGap(), 8);
    EXPECT_EQ(both->paddings(), QMarginsF(8, 8, 8, 8));

    // The gaps are set one by one to different values, so neither setter may touch the other's
    // gap.
    const auto each = FlowLayoutBuilder()
                          .setHorizontalGap(3)
                          .setVerticalGap(5)
                          .setVerticalPadding(2)
                          .setHorizontalAlign(HorizontalAlign::Center)
                          .setVirtualLayout(false)
                          .build();
    EXPECT_EQ(each->horizontalGap(), 3);
    EXPECT_EQ(each->verticalGap(), 5);
    // Only vertical padding was set, so left and right keep their default of 0.
    EXPECT_EQ(each->paddings(), QMarginsF(0, 2, 0, 2));
    EXPECT_EQ(each->horizontalAlign(), HorizontalAlign::Center);
    EXPECT_FALSE(each->useVirtualLayout());
}
