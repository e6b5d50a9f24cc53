/*
 * Checks a tab navigator that keeps all its pages but holds only those in view as children: one at
 * rest, two while a slide or a swipe runs. Tabs builds three pages and logs the navigator's
 * notices in order, so the tests compare whole sequences and not just the final page. Touches are
 * played on the stage and the settling animation is run by advancing the clock.
 */
#include "platform/toolkit/TabNavigator.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TestScreen.h"
#include "support/TouchInput.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;
using testkit::TestScreen;

namespace {

// Three pages under a 50 point bar, swiping as the main screen's tabs do, with a log of the
// navigator's notices.
struct Tabs
{
    // The listeners go on before the pages, and adding the first page already makes it active. The
    // log is therefore cleared at the end, so that each test starts with an empty one; shown is
    // not cleared and still begins with home.
    explicit Tabs(OffscreenStage& screen)
    {
        tabs = new TabNavigator;
        tabs->setPos(0, 50);
        tabs->setSize(360, 590);
        tabs->setSwipeEnabled(true);
        tabs->setMinimumSwipeVelocity(2.5);
        tabs->setSwipeDuration(0.4);
        screen.add(tabs);
        for (const QString& type : {Event::CHANGE, TabNavigator::DRAG_START, TabNavigator::SWIPE_END,
                                    TabNavigator::TRANSITION_COMPLETE, TabNavigator::TRANSITION_CANCEL,
                                    TabNavigator::PAGE_SHOWN, TabNavigator::PAGE_HIDDEN})
            tabs->addEventListener(type, tabs, [this, type](Event& event) {
                // A notice with data is logged as its type, a space and the data, such as
                // "pageShown news"; one without data as the type alone.
                log << (event.data().isValid() ? type + " " + event.data().toString() : type);
            });
        // Kept apart from the log, since a drag reports many offsets and their number would upset
        // comparisons of the sequence.
        tabs->addEventListener(TabNavigator::DRAG_OFFSET, tabs,
                               [this](Event& event) { offsets << event.data().toReal(); });
        const QList<std::pair<QString, QRgb>> pages{
            {"home", 0xcc3333}, {"about", 0x3366cc}, {"news", 0x33aa55}};
        // The callback runs each time its page is shown, long after this loop has ended, so it
        // holds its own copy of the id.
        for (const auto& [id, color] : pages)
            tabs->addPage(id, new TestScreen(id, color), [this, id](DisplayObject*) { shown << id; });
        screen.validate();
        log.clear();
    }
    QStringList inView() const
    {
        QStringList ids;
        for (DisplayObject* child : tabs->rawChildren())
            ids << static_cast<TestScreen*>(child)->id();
        return ids;
    }

    TabNavigator* tabs;
    QStringList log;
    QStringList shown;
    QList<qreal> offsets;
};

} // namespace

TEST(TabNavigator, ShowsPagesByIdAtOnceOrWithASlide)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Tabs tabs(screen);
    EXPECT_EQ(tabs.tabs->pageIds(), (QStringList{"home", "about", "news"}));
    EXPECT_EQ(tabs.tabs->activePageId(), "home") << "the first page shows at once";
    EXPECT_EQ(tabs.shown, QStringList{"home"});
    EXPECT_EQ(tabs.tabs->activePage()->size(), QSizeF(360, 590));

    // Going from index 0 to 2 skips about entirely: it never comes into view and its callback does
    // not run.
    tabs.tabs->showPage("news", ScreenTransition::slideLeft(0.3));
    EXPECT_EQ(tabs.tabs->selectedIndex(), 2) << "active as soon as the slide starts";
    EXPECT_EQ(tabs.inView(), (QStringList{"home", "news"}));
    EXPECT_TRUE(tabs.tabs->isTransitionActive());
    clock.advance(0.35);
    EXPECT_EQ(tabs.inView(), QStringList{"news"});
    EXPECT_EQ(tabs.log, (QStringList{"pageShown news", "change", "pageHidden home", "transitionComplete"}));

    tabs.log.clear();
    // The clock is not advanced after this call, so all four notices, transitionComplete included,
    // must arrive before it returns.
    tabs.tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs.inView(), QStringList{"about"}) << "without a transition the page changes at once";
    EXPECT_EQ(tabs.log, (QStringList{"pageShown about", "change", "pageHidden news", "transitionComplete"}));
    EXPECT_EQ(tabs.shown, (QStringList{"home", "news", "about"})) << "each showing hands the page its data";
}

struct SwipeCase
{
    const char* name;
    int startPage;
    // Negative distances drag to the left, towards the next page. Together with seconds this sets
    // the speed of the finger.
    qreal distance;
    double seconds;
    // The page the navigator comes to rest on, and whether it moved on.
    QString restsOn;
    bool movedOn;
};

class TabSwipe : public ::testing::TestWithParam<SwipeCase>
{
};

TEST_P(TabSwipe, FollowsTheFingerAndSettles)
{
    const SwipeCase& swipe = GetParam();
    testkit::HandClock clock;
    OffscreenStage screen;
    Tabs tabs(screen);
    tabs.tabs->setSelectedIndex(swipe.startPage);
    screen.validate();
    // Selecting the start page may log notices of its own; they must be gone before the first
    // entry is compared with DRAG_START.
    tabs.log.clear();
    testkit::drag(screen.stage(), {180, 300}, {swipe.distance, 0}, 10, swipe.seconds);
    ASSERT_FALSE(tabs.offsets.isEmpty());
    EXPECT_EQ(tabs.log.first(), TabNavigator::DRAG_START);
    // The last offset equals the full distance of the finger, so nothing is taken off for the
    // movement needed to start a drag.
    EXPECT_EQ(tabs.offsets.last(), swipe.distance) << "the pages' offset, positive to the right";
    EXPECT_EQ(tabs.inView().size(), 2) << "the neighbour comes in beside the page";
    // Just over the swipe duration of 0.4 s set in Tabs, so the settling has ended.
    clock.advance(0.45);
    EXPECT_EQ(tabs.tabs->activePageId(), swipe.restsOn);
    EXPECT_EQ(tabs.inView(), QStringList{swipe.restsOn});
    const QStringList ending = swipe.movedOn
                                   ? QStringList{"change", "iterationResult true", "transitionComplete"}
                                   : QStringList{"iterationResult false", "transitionCancel"};
    // Only the tail is compared, because the notices before it depend on the case. A swipe that
    // moves on reports change and completes; one that falls back reports false and a cancel, with
    // no change.
    EXPECT_EQ(tabs.log.mid(tabs.log.size() - ending.size()), ending);
    EXPECT_EQ(tabs.tabs->activePage()->x(), 0);
}

// Half the width is 180 points: 250 and 200 pass it, while 100 and 80 fall short and return. The
// flick covers only 60 points, but in 0.05 s, which is 1200 points a second against 100 for the
// slow drag, so its speed alone moves it on.
INSTANTIATE_TEST_SUITE_P(Swipes, TabSwipe,
                         ::testing::Values(SwipeCase{"pastHalfToTheNext", 0, -250, 1, "about", true},
                                           SwipeCase{"slowAndShortGoesBack", 0, -100, 1, "home", false},
                                           SwipeCase{"quickFlickToTheNext", 0, -60, 0.05, "about", true},
                                           SwipeCase{"backToThePrevious", 2, 200, 1, "about", true},
                                           SwipeCase{"slowTowardsThePrevious", 1, 80, 1, "about", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last drag has the same distance and time as pastHalfToTheNext, so only the disabled swiping
// can stop it. An empty log means that not even DRAG_START was sent.
TEST(TabNavigator, LeavesTouchesAloneWhereItCannotSwipe)
{
    testkit::HandClock clock;
    OffscreenStage screen;
    Tabs tabs(screen);
    testkit::drag(screen.stage(), {20, 300}, {200, 0}, 10, 1);
    testkit::drag(screen.stage(), {180, 200}, {10, 250}, 10, 1);
    tabs.tabs->setSwipeEnabled(false);
    testkit::drag(screen.stage(), {300, 300}, {-250, 0}, 10, 1);
    clock.advance(0.5);
    EXPECT_TRUE(tabs.log.isEmpty()) << "no previous page, a vertical drag, swiping off";
    EXPECT_EQ(tabs.tabs->activePageId(), "home");
}

TEST(TabNavigator, OwnsItsPagesInViewOrNot)
{
    testkit::HandClock clock;
    // Clears deletions left pending by earlier tests; if they were carried out later, the count
    // would fall below before for reasons outside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int before = TestScreen::alive();
    {
        OffscreenStage screen;
        Tabs tabs(screen);
        EXPECT_EQ(TestScreen::alive(), before + 3);
        tabs.tabs->removeAllPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TestScreen::alive(), before);
        // With no pages left the index is -1, and the next page added becomes active again, just
        // as the first one did.
        EXPECT_EQ(tabs.tabs->selectedIndex(), -1);
        tabs.tabs->addPage("day1", new TestScreen("day1"));
        tabs.tabs->addPage("day2", new TestScreen("day2"));
        EXPECT_EQ(tabs.tabs->activePageId(), "day1");
    }
    // Runs after the block, when the stage and the navigator are gone. day2 was never in view, so
    // it has no parent on the stage to take it along and depends on the navigator.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TestScreen::alive(), before) << "a page out of view goes with the navigator too";
}
