#include "platform/toolkit/Scroller.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TestScreen.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

std::shared_ptr<VerticalLayout> column(qreal gap, qreal padding)
{
    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    layout->setGap(gap);
    layout->setPadding(padding);
    return layout;
}

// A picture of the size, which takes touches on its whole box.
DisplayObject* block(qreal width, qreal height)
{
    auto* picture = new Image(testkit::solidTexture());
    picture->setSize(width, height);
    return picture;
}

// A row of an order history: a card 120 high that takes touches on its whole box and is tapped.
class HistoryRow : public LayoutGroupListItemRenderer
{
public:
    HistoryRow()
    {
        setBackgroundSkin(new Image(testkit::solidTexture()));
        setHeight(120);
        new TapRecognizer(this);
    }
};

// The orders tab as the profile has it: rows 8 apart and 16 from the edges, in the middle page of
// a swipeable tab host below a 50 point bar.
struct History
{
    explicit History(OffscreenStage& screen)
    {
        tabs = new TabNavigator;
        tabs->setPos(0, 50);
        tabs->setSize(360, 590);
        tabs->setSwipeEnabled(true);
        screen.add(tabs);
        list = new List;
        list->setLayout(column(8, 16));
        list->setHorizontalScrollPolicy(ScrollPolicy::Off);
        list->setItemRendererFactory([] { return new HistoryRow; });
        QVariantList rows;
        for (int row = 0; row < 40; ++row)
            rows.append(row);
        list->setDataProvider(std::make_shared<ListCollection>(rows));
        list->addEventListener(Event::TRIGGERED, list, [this](Event&) { ++taps; });
        tabs->addPage("info", new testkit::TestScreen("info"));
        tabs->addPage("orders", list);
        tabs->addPage("addresses", new testkit::TestScreen("addresses"));
        tabs->showPage("orders");
        screen.validate();
    }
    // A point given in the list's coordinates, on the stage.
    QPointF at(qreal x, qreal y) const { return list->mapToScene(QPointF(x, y)); }

    TabNavigator* tabs;
    List* list;
    int taps = 0;
};

struct StartCase
{
    const char* name;
    QPointF start;
};

class RepeatedDrags : public ::testing::TestWithParam<StartCase>
{
};

} // namespace

// Mouse input through the window, from a point on a row, between two rows or in the padding
// beside them: each drag moves the list its whole way, less the first step that only tells
// that the touch is a drag, and so does each wheel notch.
TEST_P(RepeatedDrags, EachDragFromTheSamePointMovesTheList)
{
    OffscreenStage screen;
    History history(screen);
    const QPointF start = history.at(GetParam().start.x(), GetParam().start.y());
    for (int drag = 0; drag < 4; ++drag) {
        const qreal before = history.list->verticalScrollPosition();
        testkit::drag(screen.stage(), start, QPointF(0, -300), 10);
        EXPECT_NEAR(history.list->verticalScrollPosition() - before, 270, 1) << "drag " << drag;
    }
    EXPECT_EQ(history.tabs->activePageId(), "orders");
    EXPECT_EQ(history.taps, 0);

    const qreal before = history.list->verticalScrollPosition();
    testkit::wheel(screen.stage(), start, 1);
    EXPECT_EQ(history.list->verticalScrollPosition() - before, 60);
}

INSTANTIATE_TEST_SUITE_P(Starts, RepeatedDrags,
                         ::testing::Values(StartCase{"onARow", {180, 200}},
                                           StartCase{"betweenTwoRows", {180, 16 + 120 + 4}},
                                           StartCase{"besideTheRows", {8, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scroller, AFingerOnTheContentDragsOnWhenCodeMovesIt)
{
    OffscreenStage screen;
    History history(screen);
    const QPointF start = history.at(180, 300);
    testkit::press(screen.stage(), start);
    for (int step = 1; step <= 10; ++step)
        testkit::move(screen.stage(), start - QPointF(0, 10 * step));
    EXPECT_NEAR(history.list->verticalScrollPosition(), 90, 1);

    // A refresh of the screen's data puts the list somewhere else while the finger is down.
    history.list->setVerticalScrollPosition(500);
    for (int step = 1; step <= 5; ++step)
        testkit::move(screen.stage(), start - QPointF(0, 100 + 10 * step));
    testkit::release(screen.stage(), start - QPointF(0, 150));
    EXPECT_EQ(history.list->verticalScrollPosition(), 550) << "the content follows the finger from there";

    testkit::drag(screen.stage(), start, QPointF(0, -300), 10);
    EXPECT_NEAR(history.list->verticalScrollPosition(), 550 + 270, 1);
}

// A page that builds its cards anew when its data comes, here while the guest drags it: the card
// the drag began on is gone, and its place taken by another.
TEST(Scroller, ADragGoesOnWhenTheObjectItBeganOnIsGone)
{
    OffscreenStage screen;
    auto* page = screen.add(new ScrollContainer);
    page->setLayout(column(8, 16));
    page->setSize(360, 640);
    const auto build = [page] {
        page->removeChildren(true);
        for (int card = 0; card < 20; ++card)
            page->addChild(block(10, 200));
    };
    build();
    screen.validate();
    testkit::press(screen.stage(), QPointF(180, 300));
    for (int step = 1; step <= 10; ++step)
        testkit::move(screen.stage(), QPointF(180, 300 - 10 * step));
    build();
    screen.validate();
    for (int step = 1; step <= 10; ++step)
        testkit::move(screen.stage(), QPointF(180, 200 - 10 * step));
    testkit::release(screen.stage(), QPointF(180, 100));
    EXPECT_NEAR(page->verticalScrollPosition(), 190, 1);

    testkit::drag(screen.stage(), QPointF(180, 300), QPointF(0, -300), 10);
    EXPECT_NEAR(page->verticalScrollPosition(), 190 + 270, 1) << "and the next drag";
}

namespace {

// A card of a scrolling column, given the column's width as the order forms give their panels:
// a fixed head and, below it, a part that can grow or unfold.
class Card : public LayoutGroup
{
public:
    Card()
    {
        setWidth(360 - 2 * 16);
        setLayout(column(0, 0));
        addChild(testkit::box(10, 100));
        part = testkit::box(10, 50);
        addChild(part);
    }
    DisplayObject* part;
};

class CardRow : public LayoutGroupListItemRenderer
{
public:
    CardRow()
    {
        setLayout(column(0, 0));
        addChild(new Card);
    }
    Card* card() const { return static_cast<Card*>(childAt(0)); }
};

// How the last card of a column grows: its part grows, its part unfolds (shown and given its
// room), its part scales open as a tween runs, or the whole card, hidden until then as a panel
// that waits for its data, is shown and given its room.
struct Growth
{
    const char* name;
    void (*before)(Card* card);
    void (*after)(Card* card);
};

void hide(DisplayObject* object)
{
    object->setVisible(false);
    object->setIncludeInLayout(false);
}

void show(DisplayObject* object)
{
    object->setVisible(true);
    object->setIncludeInLayout(true);
}

const Growth GROWTHS[] = {
    {"partGrows", [](Card*) {}, [](Card* card) { card->part->setHeight(450); }},
    {"partUnfolds", [](Card* card) { hide(card->part); },
     [](Card* card) {
         card->part->setHeight(450);
         show(card->part);
     }},
    {"partScalesOpen", [](Card* card) { card->part->setScaleY(0); },
     [](Card* card) {
         card->part->setHeight(450);
         Tween::to(card->part, 0.3, {{"scaleY", 1}});
     }},
    {"cardComes", [](Card* card) { hide(card); }, [](Card* card) { show(card); }},
};

class GrowingContent : public ::testing::TestWithParam<std::tuple<Growth, bool>>
{
};

} // namespace

// A column of ten cards, 16 apart and 16 from the edges, in a 360 x 500 scroll container or list:
// the last card changes once the column is laid out. Its end comes into view, with the column's
// padding under it, by the wheel and by drags.
TEST_P(GrowingContent, TheEndOfAColumnWhoseChildGrewCanBeScrolledIntoView)
{
    const auto& [growth, inAList] = GetParam();
    OffscreenStage screen;
    testkit::HandClock clock;
    Scroller* scroller = nullptr;
    Card* last = nullptr;
    if (inAList) {
        auto* list = new List;
        auto rows = column(16, 16);
        rows->setHasVariableItemDimensions(true);
        // Every row keeps its renderer, and so what grew in it.
        rows->setUseVirtualLayout(false);
        list->setLayout(rows);
        list->setItemRendererFactory([] { return new CardRow; });
        list->setDataProvider(std::make_shared<ListCollection>(QVariantList(10, 0)));
        scroller = list;
    } else {
        auto* container = new ScrollContainer;
        container->setLayout(column(16, 16));
        for (int card = 0; card < 10; ++card)
            container->addChild(new Card);
        last = static_cast<Card*>(container->childAt(9));
        scroller = container;
    }
    scroller->setSize(360, 500);
    screen.add(scroller);
    // A container's cards are ready before its first layout, a list's once it made its rows.
    if (last)
        growth.before(last);
    screen.validate();
    if (!last) {
        last = static_cast<CardRow*>(static_cast<List*>(scroller)->rendererAt(9))->card();
        growth.before(last);
    }
    clock.advance(0.1);

    growth.after(last);
    clock.advance(0.5);
    const auto endInView = [&] {
        const qreal bottom = last->mapToScene(QPointF(0, last->height())).y();
        return std::abs(bottom - (500 - 16)) < 0.5;
    };
    testkit::wheel(screen.stage(), QPointF(180, 250), 100);
    clock.advance(1);
    EXPECT_TRUE(endInView()) << "by the wheel";

    scroller->setVerticalScrollPosition(0);
    for (int drag = 0; drag < 10; ++drag)
        testkit::drag(screen.stage(), QPointF(180, 450), QPointF(0, -400), 10);
    clock.advance(1);
    EXPECT_TRUE(endInView()) << "by drags";
}

INSTANTIATE_TEST_SUITE_P(Growths, GrowingContent,
                         ::testing::Combine(::testing::ValuesIn(GROWTHS), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "InAList" : "InAContainer");
                         });
