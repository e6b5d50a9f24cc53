/*
 * Drives two scrolling controls by touch and checks where they come to rest: a sideways List that
 * snaps to pages and a SpinnerList that snaps to rows. The helpers build a control that is not yet
 * on a stage; a test adds it to an OffscreenStage, validates so that it is laid out, and then
 * feeds it drags, taps or wheel notches. Snapping takes time, so the tests that wait for it
 * advance a HandClock before they look at positions.
 */
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::HandClock;
using testkit::OffscreenStage;

namespace {

// Sets its width but not its height: the pager's layout justifies vertically, so a page takes its
// height from the list.
class Page : public LayoutGroupListItemRenderer
{
public:
    Page()
    {
        setBackgroundSkin(new Image);
        setWidth(360);
    }
};

QVariantList numbers(int count)
{
    QVariantList list;
    // Two digits, zero padded, so 7 becomes "07". The spinner test turns the text back into a
    // number to tell odd rows from even ones.
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')));
    return list;
}

// The list and its pages are both 360 wide, so page n rests at scroll position n * 360. The list
// comes back without a parent, for the caller to add to a stage.
List* pager(int pages)
{
    auto* list = new List;
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setVerticalAlign(VerticalAlign::Justify);
    list->setLayout(layout);
    list->setItemRendererFactory([] { return new Page; });
    list->setSnapToPages(true);
    list->setVerticalScrollPolicy(ScrollPolicy::Off);
    list->setSize(360, 640);
    list->setDataProvider(std::make_shared<ListCollection>(numbers(pages)));
    return list;
}

// A wheel of numbered rows, 48 high unless told otherwise, five in view.
SpinnerList* wheel(int rows, qreal rowHeight = 48)
{
    auto* spinner = new SpinnerList;
    // The row height is captured by value because the factory still runs after this function has
    // returned.
    spinner->setItemRendererFactory([rowHeight] {
        auto* row = new DefaultListItemRenderer;
        row->setStyleProvider(nullptr);
        row->setHeight(rowHeight);
        return row;
    });
    // Five rows put the middle of the wheel at 2.5 row heights: 120 for rows of 48 and 125 for
    // rows of 50. The tests aim their touches from there.
    spinner->setSize(120, 5 * rowHeight);
    spinner->setDataProvider(std::make_shared<ListCollection>(numbers(rows)));
    return spinner;
}

} // namespace

TEST(Pager, JumpsToAPageGivenBeforeItIsLaidOutAndSnapsToWholePages)
{
    HandClock clock;
    OffscreenStage screen;
    List* list = pager(5);
    // Asked for before the list is on a stage, so the request has to be kept until the first
    // layout: 3 * 360 = 1080.
    list->scrollToPageIndex(3, 0);
    screen.add(list);
    screen.validate();
    EXPECT_EQ(list->horizontalPageIndex(), 3);
    EXPECT_EQ(list->horizontalScrollPosition(), 1080) << "at once, without a glide";

    // The cases build on each other, since each drag starts on the page the one before left. From
    // page 3, 100 points is less than half a page and falls back, while 250 goes on to page 4;
    // there 120 falls back and 300 returns to page 3.
    const struct
    {
        qreal drag;
        int page;
    } cases[] = {{-100, 3}, {-250, 4}, {120, 4}, {300, 3}};
    for (const auto& c : cases) {
        testkit::drag(screen.stage(), QPointF(200, 300), QPointF(c.drag, 0));
        clock.advance(1);
        EXPECT_EQ(list->horizontalPageIndex(), c.page) << c.drag;
        EXPECT_EQ(list->horizontalScrollPosition(), c.page * 360.0) << "rests on a whole page";
    }
}

TEST(Pager, GoesToAPageGivenBeforeItHasASizeOnceItHasOne)
{
    OffscreenStage screen;
    List* list = pager(5);
    // Takes back the size that pager() set, so the first two layouts run without one.
    list->setSize(NAN, NAN);
    screen.add(list);
    screen.validate();
    // With no width yet there is no position to work out; the page index must outlast the next
    // layout and become 2 * 360 = 720 once the size is known.
    list->scrollToPageIndex(2, 0);
    screen.validate();
    list->setSize(360, 640);
    screen.validate();
    EXPECT_EQ(list->horizontalPageIndex(), 2);
    EXPECT_EQ(list->horizontalScrollPosition(), 720);

    // A new height re-measures every page: the pager stays on its page.
    list->setHeight(590);
    screen.validate();
    EXPECT_EQ(list->horizontalScrollPosition(), 720);
    ASSERT_NE(list->rendererAt(2), nullptr);
    EXPECT_EQ(list->rendererAt(2)->height(), 590);
}

TEST(SpinnerList, RestsOnARowAndTellsOnlyTheGuestsChoice)
{
    HandClock clock;
    OffscreenStage screen;
    SpinnerList* spinner = wheel(24);
    // Enables the even rows, so the row 5 selected below is a disabled one.
    spinner->setItemEnabledFunction(
        [](const QVariant& item, int) { return item.toString().toInt() % 2 == 0; });
    int changes = 0;
    spinner->addEventListener(Event::CHANGE, spinner, [&changes](Event&) { ++changes; });
    spinner->setSelectedIndex(5);
    screen.add(spinner);
    screen.validate();

    EXPECT_EQ(spinner->selectedIndex(), 5);
    EXPECT_EQ(spinner->verticalScrollPosition(), 5 * 48.0);
    // Row 5's middle lies at 360 in the content, which is 240 scrolled plus half of the 240 high
    // wheel. That leaves two rows of room above row 0, so even the first row can reach the middle.
    EXPECT_EQ(spinner->rowBox(5).center().y() - spinner->verticalScrollPosition(), 120) << "in the middle";
    EXPECT_EQ(changes, 0) << "a selection made by code is not the guest's";
    ASSERT_TRUE(spinner->rendererAt(5));
    EXPECT_FALSE(spinner->rendererAt(5)->isEnabled()) << "an odd row is greyed";
    EXPECT_TRUE(spinner->rendererAt(4)->isEnabled());

    // From 240, a drag of 100 ends close to 7 * 48 = 336, and the wheel settles there.
    testkit::drag(screen.stage(), QPointF(60, 200), QPointF(0, -100));
    clock.advance(1);
    EXPECT_EQ(spinner->verticalScrollPosition(), 7 * 48.0) << "rests on a whole row";
    EXPECT_EQ(spinner->selectedIndex(), 7) << "a greyed row can still be turned to";
    EXPECT_EQ(changes, 1);

    spinner->setSelectedIndex(2);
    clock.advance(1);
    EXPECT_EQ(spinner->verticalScrollPosition(), 2 * 48.0);
    EXPECT_EQ(changes, 1) << "turned by code on a built wheel: still not told";

    // The same drag as before, which turned the enabled wheel by two rows.
    spinner->setEnabled(false);
    testkit::drag(screen.stage(), QPointF(60, 200), QPointF(0, -100));
    clock.advance(1);
    EXPECT_EQ(spinner->selectedIndex(), 2) << "a disabled wheel does not turn";
}

TEST(SpinnerList, TurnsATappedRowIntoTheMiddle)
{
    HandClock clock;
    OffscreenStage screen;
    SpinnerList* spinner = screen.add(wheel(10));
    screen.validate();
    spinner->setSelectedIndex(0);
    // The middle row's centre is at 120, so one row height further down is the centre of row 1.
    testkit::tapAt(screen.stage(), QPointF(60, 120 + 48));
    clock.advance(1);
    EXPECT_EQ(spinner->selectedIndex(), 1);
    EXPECT_EQ(spinner->verticalScrollPosition(), 48);
}

TEST(SpinnerList, ComesToRestOnARowAfterTheMouseWheelAndSelectsIt)
{
    HandClock clock;
    OffscreenStage screen;
    // A notch scrolls 60 points: 1.2 rows of 50.
    SpinnerList* spinner = screen.add(wheel(24, 50));
    screen.validate();
    // Notes the index as the event is heard, so a change told before the selection is updated, or
    // told twice, would show in the list.
    QList<int> told;
    spinner->addEventListener(Event::CHANGE, spinner, [&](Event&) { told << spinner->selectedIndex(); });
    const struct
    {
        int notches;
        int row;
    } turns[] = {{2, 2}, {1, 3}, {3, 7}, {-1, 6}};
    // Each turn starts from the row the last one rested on: 0 + 120 is 2.4 rows and rests on 2,
    // 100 + 60 is 3.2 and rests on 3, 150 + 180 is 6.6 and rests on 7, 350 - 60 is 5.8 and rests
    // on 6.
    for (const auto& turn : turns) {
        testkit::wheel(screen.stage(), QPointF(60, 125), turn.notches);
        clock.advance(1);
        EXPECT_EQ(spinner->verticalScrollPosition(), turn.row * 50.0) << turn.notches << " notches";
        EXPECT_EQ(spinner->selectedIndex(), turn.row);
    }
    EXPECT_EQ(told, (QList<int>{2, 3, 7, 6})) << "each turn is the guest's choice";
}
