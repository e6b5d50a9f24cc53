/*
 * Fills lists with rows of known heights in a view of 360 x 640 and checks which rows get
 * renderers, where they lie, and what taps, drags, scrolling and collection changes do. Row takes
 * its height from its item and counts in static fields how often rows are made and filled, which
 * shows whether the list recycles them. The counters run on from test to test, so a test resets
 * them or compares differences. Row boxes and renderers are read after the stage has been
 * validated.
 */
#include "platform/toolkit/List.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/AnchorLayoutData.h"
#include "platform/toolkit/layouts/VerticalLayout.h"
#include "platform/toolkit/layouts/WaterfallLayout.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A row as tall as its item says plus `grown`, taking touches on its whole box; it counts how
// often rows are made and filled.
class Row : public LayoutGroupListItemRenderer
{
public:
    static inline int made = 0;
    static inline int filled = 0;
    // Read when a row is filled, so a new value shows only after a refresh. It is shared by all
    // rows and must go back to 0 after use.
    static inline qreal grown = 0;

    Row()
    {
        ++made;
        setBackgroundSkin(new Image);
    }

protected:
    void commitData() override
    {
        ++filled;
        setHeight(data().toMap().value("height").toReal() + grown);
    }
};

QVariantList items(int count)
{
    static const char* const kinds[] = {"small", "medium", "large"};
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // Heights that vary within each kind too, in a fixed pattern.
        const int kind = (i * 7 + i / 3) % 3;
        list.append(
            QVariantMap{{"type", kinds[kind]}, {"height", 40 + kind * 50 + (i * 13) % 37}, {"id", i}});
    }
    return list;
}

List* waterfallList(OffscreenStage& screen, int count)
{
    auto* list = screen.add(new List);
    // An item's "type" value picks the factory, so these names must match the kinds that items()
    // writes.
    for (const char* kind : {"small", "medium", "large"})
        list->setItemRendererFactory(kind, [] { return new Row; });
    list->setFactoryIDField("type");
    auto layout = std::make_shared<WaterfallLayout>();
    layout->setGap(8);
    layout->setPadding(8);
    list->setLayout(layout);
    list->setSize(360, 640);
    list->setDataProvider(std::make_shared<ListCollection>(items(count)));
    screen.validate();
    return list;
}

// A full-screen list of rows of one height.
List* evenList(OffscreenStage& screen, int count, qreal height)
{
    auto* list = screen.add(new List);
    list->setItemRendererFactory([] { return new Row; });
    list->setSize(360, 640);
    QVariantList rows;
    for (int i = 0; i < count; ++i)
        rows.append(QVariantMap{{"height", height}, {"id", i}});
    // Unlike waterfallList(), this does not validate the stage; callers do so before they read row
    // boxes or renderers.
    list->setDataProvider(std::make_shared<ListCollection>(rows));
    return list;
}

// The items the list may keep renderers for: those in view and one screen around it.
int itemsInViewAndMargin(const List* list)
{
    // Half a screen above the view and half below: at scroll position 1000 the area runs from 680
    // to 1960. A row that only touches its edge does not count.
    const QRectF area(0, list->verticalScrollPosition() - 320, 360, 640 + 640);
    int count = 0;
    for (int row = 0; row < list->dataProvider()->length(); ++row)
        count += list->rowBox(row).intersects(area);
    return count;
}

} // namespace

TEST(List, KeepsRenderersForTheItemsInViewOnlyWhereverItScrolls)
{
    OffscreenStage screen;
    Row::made = 0;
    List* list = waterfallList(screen, 10000);
    ASSERT_GT(list->maxVerticalScrollPosition(), 100000);
    // Jumps both ways, so that whole sets of rows are swapped at once. Items average about 116
    // points with their gap, which makes two columns some 580,000 high; 1e9 is far past the end,
    // and rows must still be shown there.
    for (const qreal position : {0.0, 640.0, 5000.0, 123456.0, 400000.0, 2000.0, 1e9}) {
        list->setVerticalScrollPosition(position);
        screen.validate();
        EXPECT_LE(list->rendererCount(), itemsInViewAndMargin(list)) << position;
        EXPECT_GT(list->activeRendererCount(), 8) << position;
    }
    // Steps of 97 replace a few rows at a time, which tests that renderers leaving the area are
    // not piled up along the way.
    for (qreal position = 0; position < 30000; position += 97) {
        list->setVerticalScrollPosition(position);
        screen.validate();
        ASSERT_LE(list->rendererCount(), itemsInViewAndMargin(list)) << "scrolling on, at " << position;
    }
    EXPECT_LT(Row::made, 2 * list->rendererCount()) << "renderers are recycled, not made per item";

    // Every item lies under the shorter column as it was when the item came.
    for (int row = 0; row < 40; ++row) {
        const QRectF box = list->rowBox(row);
        // Two columns of (360 - 16 - 8) / 2 = 168 points, starting at 8 and at 8 + 168 + 8 = 184.
        EXPECT_EQ(box.width(), (360 - 16 - 8) / 2.0);
        EXPECT_TRUE(box.left() == 8 || box.left() == 8 + 168 + 8) << row;
    }
}

TEST(List, HeldByItsContainersAnchorsItMakesOnlyTheRowsInView)
{
    OffscreenStage screen;
    auto* panel = screen.add(new LayoutGroup);
    panel->setLayout(std::make_shared<AnchorLayout>());
    panel->setSize(360, 640);
    auto* list = new List;
    for (const char* kind : {"small", "medium", "large"})
        list->setItemRendererFactory(kind, [] { return new Row; });
    list->setFactoryIDField("type");
    // Zero on all four sides makes the panel decide the list's size. Were the list first measured
    // without a height, it could make rows for far more than the 640 points in view.
    list->setLayoutData(std::make_shared<AnchorLayoutData>(0, 0, 0, 0));
    panel->addChild(list);
    Row::made = 0;
    list->setDataProvider(std::make_shared<ListCollection>(items(1000)));
    screen.validate();
    EXPECT_EQ(list->height(), 640);
    EXPECT_LE(Row::made, itemsInViewAndMargin(list)) << "no row measured beyond the view";
}

TEST(List, MeasuredRowsTakeTheirOwnHeights)
{
    OffscreenStage screen;
    List* list = waterfallList(screen, 10000);
    for (int row = 0; row < 10; ++row) {
        // A row without a renderer gives null here, so this has to stop the test before the
        // pointer is used below.
        ASSERT_TRUE(list->rendererAt(row));
        EXPECT_EQ(list->rowBox(row).height(),
                  list->dataProvider()->itemAt(row).toMap().value("height").toReal());
        EXPECT_EQ(list->rendererAt(row)->pos(), list->rowBox(row).topLeft());
    }
}

TEST(List, RefreshingEveryItemKeepsTheScrollPositionAndMakesNoRenderer)
{
    OffscreenStage screen;
    List* list = waterfallList(screen, 10000);
    list->setVerticalScrollPosition(50000);
    screen.validate();
    const int made = Row::made;
    const int filled = Row::filled;

    list->dataProvider()->updateAll();
    screen.validate();
    EXPECT_EQ(list->verticalScrollPosition(), 50000);
    EXPECT_EQ(Row::made, made);
    EXPECT_EQ(Row::filled - filled, list->activeRendererCount()) << "every shown row filled once";
}

TEST(List, RowsThatGrowOnARefreshPushTheRowsAfterThemDown)
{
    OffscreenStage screen;
    List* list = evenList(screen, 50, 60);
    screen.validate();
    ASSERT_EQ(list->rowBox(3).top(), 180);

    Row::grown = 10;
    list->dataProvider()->updateAll();
    screen.validate();
    // Reset once the rows are filled and before the assertions, because a failed ASSERT leaves the
    // test at once and would hand the extra height to later tests.
    Row::grown = 0;
    // Twelve rows of 70 end at 840, beyond the view of 640 but within the 320 points kept below
    // it, so all of them have renderers.
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(list->rendererAt(row));
        EXPECT_EQ(list->rowBox(row), QRectF(0, row * 70, 360, 70));
        EXPECT_EQ(list->rendererAt(row)->pos(), list->rowBox(row).topLeft());
    }
}

TEST(List, TriggersAndSelectsOnATapButNotOnADrag)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    List* list = evenList(screen, 50, 60);
    screen.validate();
    // Only rows that have a renderer at this moment get a recognizer, which is enough for the tap
    // below.
    for (int row = 0; row < 50; ++row)
        if (auto* renderer = list->rendererAt(row))
            new TapRecognizer(renderer);
    QVariantList triggered;
    list->addEventListener(Event::TRIGGERED, list,
                           [&triggered](Event& event) { triggered.append(event.data()); });

    // y = 150 falls in the row from 120 to 180, so the item with id 2 is triggered.
    testkit::tapAt(screen.stage(), QPointF(100, 150));
    ASSERT_EQ(triggered.size(), 1);
    EXPECT_EQ(triggered.first().toMap().value("id"), 2);
    EXPECT_EQ(list->selectedIndex(), 2);

    testkit::drag(screen.stage(), QPointF(100, 400), QPointF(0, -200));
    EXPECT_EQ(triggered.size(), 1) << "a drag is no tap";
    EXPECT_GT(list->verticalScrollPosition(), 100);
}

TEST(List, ShowsItemsAddedAndRemovedInPlace)
{
    OffscreenStage screen;
    auto* list = screen.add(new List);
    list->setItemRendererFactory([] { return new Row; });
    list->setSize(360, 640);
    auto collection = std::make_shared<ListCollection>(
        QVariantList{QVariantMap{{"height", 50}, {"id", 0}}, QVariantMap{{"height", 50}, {"id", 1}}});
    list->setDataProvider(collection);
    screen.validate();

    // The new row goes between the two others and pushes the last one down to 50 + 100 = 150.
    collection->addItemAt(QVariantMap{{"height", 100}, {"id", 9}}, 1);
    screen.validate();
    EXPECT_EQ(list->rowBox(2), QRectF(0, 150, 360, 50));
    auto* middle = dynamic_cast<ListItemRenderer*>(list->rendererAt(1));
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->data().toMap().value("id"), 9);

    collection->removeItemAt(0);
    screen.validate();
    EXPECT_EQ(list->rowBox(0), QRectF(0, 0, 360, 100));
    EXPECT_EQ(list->activeRendererCount(), 2);
}

TEST(List, ScrollsToARowTellsItsEndAndMakesEveryRendererWithoutVirtualLayout)
{
    OffscreenStage screen;
    List* list = evenList(screen, 100, 64);
    int ends = 0;
    list->addEventListener(ListBase::REACHED_END, list, [&ends](Event&) { ++ends; });
    // Asked for before the first validation, and the position is read after it. Row 50 ends at 51
    // * 64 = 3264, so the view starts at 3264 - 640 = 2624.
    list->scrollToDisplayIndex(50);
    screen.validate();
    EXPECT_EQ(list->verticalScrollPosition(), 51 * 64 - 640) << "the row at the bottom edge";

    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    // One point back is enough to leave the end, so the next line arrives there anew. No
    // validation comes between, so both events must be sent by the setter itself.
    list->setVerticalScrollPosition(list->maxVerticalScrollPosition() - 1);
    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    EXPECT_EQ(ends, 2) << "once for each arrival at the end";

    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    layout->setHasVariableItemDimensions(true);
    // Without the virtual layout all 100 items get renderers, though ten rows of 64 already fill
    // the view.
    layout->setUseVirtualLayout(false);
    list->setLayout(layout);
    screen.validate();
    EXPECT_EQ(list->activeRendererCount(), 100);
}
