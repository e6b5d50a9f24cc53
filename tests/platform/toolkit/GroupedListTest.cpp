/*
 * Shows blocks of items as one run of rows and checks how rows map to groups and items, which taps
 * are reported and that an update reuses its row renderers. Headers and items are both built from
 * the same row class, and its static counter tells whether new rows were made. Rows exist after
 * validate(), so the list is validated before they are looked up or tapped.
 */
#include "platform/toolkit/GroupedList.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A row 40 high that remembers where it stands and takes taps.
class Row : public LayoutGroupListItemRenderer
{
public:
    static inline int made = 0;
    Row()
    {
        ++made;
        setBackgroundSkin(new Image);
        setHeight(40);
        new TapRecognizer(this);
    }
};

// The middle block has no header and so takes up no header row: the three blocks give 2 headers +
// 4 items = 6 rows.
QVariantList blocks()
{
    return {QVariantMap{{"header", "Cabinet"}, {"children", QVariantList{"Orders", "Addresses"}}},
            QVariantMap{{"children", QVariantList{"Menu"}}},
            QVariantMap{{"header", "About"}, {"children", QVariantList{"Contacts"}}}};
}

} // namespace

TEST(GroupedList, ShowsBlocksWithHeadersAndReportsItemsOnly)
{
    testkit::OffscreenStage screen;
    auto* list = screen.add(new GroupedList);
    list->setHeaderRendererFactory([] { return new Row; });
    list->setItemRendererFactory([] { return new Row; });
    list->setSize(360, 640);
    list->setDataProvider(blocks());
    screen.validate();

    // An item index of -1 marks a header. Groups are counted with or without a header, so "Menu"
    // is item 0 of group 1 although it directly follows "Addresses".
    const struct
    {
        int row;
        QString data;
        int group;
        int item;
    } rows[] = {{0, "Cabinet", 0, -1}, {1, "Orders", 0, 0}, {2, "Addresses", 0, 1},
                {3, "Menu", 1, 0},     {4, "About", 2, -1}, {5, "Contacts", 2, 0}};
    for (const auto& r : rows) {
        auto* renderer = dynamic_cast<Row*>(list->rendererAt(r.row));
        ASSERT_TRUE(renderer) << r.row;
        EXPECT_EQ(renderer->data().toString(), r.data);
        EXPECT_EQ(renderer->groupIndex(), r.group);
        EXPECT_EQ(renderer->itemIndex(), r.item);
        EXPECT_EQ(list->rowBox(r.row).top(), 40 * r.row);
    }

    QStringList triggered;
    list->addEventListener(Event::TRIGGERED, list,
                           [&triggered](Event& event) { triggered.append(event.data().toString()); });
    testkit::tap(list->rendererAt(0));
    testkit::tap(list->rendererAt(5));
    EXPECT_EQ(triggered, QStringList{"Contacts"}) << "a header is no item";
    EXPECT_EQ(list->selectedGroupIndex(), 2);
    EXPECT_EQ(list->selectedItemIndex(), 0);

    // Taken after the rows are built, so any renderer made by the update would raise the counter
    // above it.
    const int made = Row::made;
    // Item 1 of group 0 is row 2, because the group's header takes row 0.
    list->setItemAt(0, 1, QStringLiteral("Favourites"));
    list->updateAll();
    screen.validate();
    EXPECT_EQ(dynamic_cast<Row*>(list->rendererAt(2))->data().toString(), "Favourites");
    EXPECT_EQ(Row::made, made);
}
