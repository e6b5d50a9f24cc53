/*
 * Checks how the properties section places its items: from left to right, wrapping into rows, with
 * the section's height following the last row. One renderer is given five items and then two, so
 * the test also covers what happens to the item renderers when the record changes.
 */
#include "controls/renderers/ProductPropertiesRenderer.h"

#include "../ShellScreenKit.h"
#include "controls/renderers/ProductPropertyRenderer.h"
#include "platform/toolkit/Label.h"

#include <gtest/gtest.h>

namespace {

using app::ProductCardSection;

// Builds a record with the given number of items, titled "Hot 0", "Hot 1" and so on, so that a
// title tells its item's place in the order.
ProductCardSection properties(int count)
{
    ProductCardSection section;
    section.type = ProductCardSection::PROPERTIES;
    for (int i = 0; i < count; ++i)
        section.items.append({QString::number(i), QString(), QStringLiteral("Hot %1").arg(i)});
    return section;
}

TEST(ProductPropertiesRendererTest, FlowsItsItemsInOrderAndKeepsTheirRenderersForTheNextRecord)
{
    ShellScreenKit kit;
    auto* section = kit.show(new app::ProductPropertiesRenderer);
    section->setWidth(328);
    section->setData(QVariant::fromValue(properties(5)));
    kit.stage.validate();
    ASSERT_EQ(section->items().size(), 5);
    const app::ProductPropertyRenderer* first = section->items()[0];
    EXPECT_EQ(first->pos(), QPointF(32, 8));
    EXPECT_EQ(first->height(), 24);
    EXPECT_EQ(section->items()[4]->titleLabel()->text(), "Hot 4");
    // More than a row holds: the items wrap, the section grows with them.
    EXPECT_EQ(section->items()[1]->x(), 32 + first->width() + 16);
    // Finds the first item below the top row, whose y is 8. Its expected y is 48: the top padding
    // of 8, a row of 24 and a gap of 16.
    const auto wrapped = std::find_if(section->items().cbegin(), section->items().cend(),
                                      [](const app::ProductPropertyRenderer* item) { return item->y() > 8; });
    ASSERT_NE(wrapped, section->items().cend());
    EXPECT_EQ((*wrapped)->pos(), QPointF(32, 8 + 24 + 16));
    EXPECT_EQ(section->height(), section->items().last()->y() + 24 + 8);
    for (const app::ProductPropertyRenderer* item : section->items())
        EXPECT_LE(item->x() + item->width(), 328 - 16);

    // Fewer items than before: the list must shrink to two, keep the first renderer object and
    // fall back to one row, 8 + 24 + 8 = 40 high.
    section->setData(QVariant::fromValue(properties(2)));
    kit.stage.validate();
    ASSERT_EQ(section->items().size(), 2);
    EXPECT_EQ(section->items()[0], first);
    EXPECT_EQ(section->height(), 8 + 24 + 8);
}

} // namespace
