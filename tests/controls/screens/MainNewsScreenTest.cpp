#include "controls/screens/MainNewsScreen.h"

#include "../HomeFixture.h"
#include "controls/components/CachedPicture.h"
#include "controls/components/NewsTimeBadge.h"
#include "controls/fragments/MainHomeNewsFragment.h"
#include "controls/renderers/NewsRenderer.h"
#include "controls/screens/MainHomeScreen.h"
#include "controls/renderers/MainNewsRenderer.h"
#include "controls/screens/MainScreen.h"
#include "data/App.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <gtest/gtest.h>

namespace {

using app::MainHomeNewsFragment;
using app::MainNewsRenderer;
using app::MainNewsScreen;
using app::MainScreen;

class MainNewsScreenTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        app::App::setClock([] { return QDateTime(QDate(2030, 1, 4), QTime(12, 0), Qt::UTC); });
        loadMenu("about");
    }
    void TearDown() override
    {
        HomeFixture::TearDown();
        app::App::reset();
    }

    MainNewsScreen* newsTab(const platform::ScreenProperties& kept = {})
    {
        screen = showMain(kept);
        clock.advance(0.1);
        if (screen->currentPageIndex() != MainScreen::NEWS) {
            testkit::tap(screen->tabBar()->tabAt(MainScreen::NEWS));
            clock.advance(0.5);
        }
        return qobject_cast<MainNewsScreen*>(screen->activePage());
    }

    MainNewsRenderer* row(MainNewsScreen* tab, int index)
    {
        tab->list()->scrollToRow(index);
        kit->stage.validate();
        return qobject_cast<MainNewsRenderer*>(tab->list()->rendererAt(index));
    }

    MainScreen* screen = nullptr;
    testkit::HandClock clock;
};

TEST_F(MainNewsScreenTest, EveryNewsItemIsARowInDataOrderAndOnlyItsCardOpensIt)
{
    MainNewsScreen* tab = newsTab();
    ASSERT_TRUE(tab);
    kit->stage.savePng("news-tab");
    QStringList titles;
    for (int index = 0; index < tab->list()->dataProvider()->length(); ++index)
        titles.append(row(tab, index)->titleLabel()->text());
    EXPECT_EQ(titles,
              (QStringList{"Winter tasting week", "Second pizza for half price", "Happy hour starts soon",
                           "Last hours of the lunch offer", "Weekend delivery", "Our new terrace",
                           "Family dinners", "A date we could not read"}));

    MainNewsRenderer* first = row(tab, 0);
    EXPECT_TRUE(first->badge()->isVisible());
    EXPECT_EQ(first->badge()->timeLabel()->text(), "2d. 03:04:05");
    testkit::tap(first->titleLabel());
    EXPECT_TRUE(kit->events.isEmpty()) << "the title is no tap target";
    testkit::tap(first->picture());
    ASSERT_EQ(kit->events.size(), 1);
    EXPECT_EQ(kit->events.first().value("operation"), "NEWS");
    EXPECT_EQ(kit->events.first().value("screen"), app::Screens::MAIN);
    EXPECT_EQ(kit->events.first().value("item").toMap().value("id"), "nb");

    // A picture without a size: 0.3 of the area's width; the card 16 higher.
    MainNewsRenderer* unsized = row(tab, 3);
    EXPECT_EQ(unsized->picture()->height(), 0.3 * (360 - 32 - 16));
    EXPECT_EQ(unsized->cardBox().height(), unsized->picture()->height() + 16);
}

TEST_F(MainNewsScreenTest, TheHomeCarouselSlidesThroughTheHomeNewsOnly)
{
    screen = showMain();
    app::MainHomeNewsFragment* carousel = screen->homePage()->newsSection();
    ASSERT_TRUE(carousel->isVisible());
    const auto shown = [carousel] {
        return carousel->currentPage()->data().toMap().value("id").toString();
    };
    QStringList ids{shown()};
    for (int slide = 0; slide < 3; ++slide) {
        clock.advance(MainHomeNewsFragment::STAY_SECONDS + MainHomeNewsFragment::SLIDE_SECONDS + 0.1);
        ids.append(shown());
    }
    EXPECT_EQ(ids, (QStringList{"nb", "nr", "ns", "nb"}));
    ASSERT_TRUE(testkit::waitUntil([carousel] {
        return carousel->currentPage()->picture()->hasPicture() && carousel->incomingPage()->picture()->hasPicture();
    }));
    // Half way through the next slide.
    while (carousel->incomingPage()->x() >= carousel->pageSize().width())
        clock.advanceFrames(1);
    clock.advance(MainHomeNewsFragment::SLIDE_SECONDS / 2);
    kit->stage.savePng("news-carousel-mid-slide");
}

TEST_F(MainNewsScreenTest, AKeptPositionComesBackOnceAndLaterCommitsLeaveTheList)
{
    MainNewsScreen* tab = newsTab();
    tab->list()->validate();
    tab->list()->setVerticalScrollPosition(300);
    const platform::ScreenProperties kept = leave(screen);

    // Built again on the kept state, the main screen shows the news tab at once.
    screen = showMain(kept);
    auto* again = qobject_cast<MainNewsScreen*>(screen->activePage());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->list()->alpha(), 0) << "hidden until it is back at its place";
    clock.advance(0.1 + 1.0 / 60);
    EXPECT_LT(again->list()->verticalScrollPosition(), 300) << "it glides there over 0.1 s";
    clock.advance(0.1 + 2.0 / 60);
    EXPECT_EQ(again->list()->verticalScrollPosition(), 300);
    EXPECT_EQ(again->list()->alpha(), 1);
    EXPECT_FALSE(again->isRestorePending());

    // The guest scrolls on; the main screen commits the living tab again.
    again->list()->setVerticalScrollPosition(120);
    screen->commitData();
    clock.advance(0.5);
    EXPECT_EQ(again->list()->verticalScrollPosition(), 120);
    EXPECT_EQ(again->list()->alpha(), 1);

    // At position 0 nothing hides.
    again->list()->setVerticalScrollPosition(0);
    screen = showMain(leave(screen));
    auto* top = qobject_cast<MainNewsScreen*>(screen->activePage());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->list()->alpha(), 1);
    EXPECT_FALSE(top->isRestorePending());
}

TEST_F(MainNewsScreenTest, ATabThatGoesDuringItsRestoreKeepsTheGuestsPlace)
{
    MainNewsScreen* tab = newsTab();
    tab->list()->validate();
    tab->list()->setVerticalScrollPosition(300);
    screen = showMain(leave(screen));
    auto* again = qobject_cast<MainNewsScreen*>(screen->activePage());
    ASSERT_TRUE(again && again->isRestorePending());
    screen = showMain(leave(screen));
    auto* third = qobject_cast<MainNewsScreen*>(screen->activePage());
    ASSERT_TRUE(third);
    clock.advance(0.3);
    EXPECT_EQ(third->list()->verticalScrollPosition(), 300);
}

} // namespace
