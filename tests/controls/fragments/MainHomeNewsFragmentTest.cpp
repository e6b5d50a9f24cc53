/*
 * Runs the news carousel on a clock that moves when the test moves it, so the rest between slides,
 * the slide itself and the landing can be measured to the frame. The fixture puts a carousel on
 * the kit's stage, fills it with numbered news and lays it out before a test reads sizes or
 * positions. The tests then step the clock and follow two pages: the current one at x = 0 and the
 * incoming one, which waits one page width to the right.
 */
#include "controls/fragments/MainHomeNewsFragment.h"

#include "../ShellScreenKit.h"
#include "controls/renderers/NewsRenderer.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using app::MainHomeNewsFragment;

// One step of until(), and the unit of the timing tolerances below.
constexpr double FRAME = 1.0 / 60;
using app::NewsObject;

// The ids count up from "0", so a list of shown ids reads directly as the order of the pages.
QList<NewsObject> news(int count)
{
    QList<NewsObject> list;
    for (int i = 0; i < count; ++i) {
        NewsObject item;
        item.id = QString::number(i);
        item.name = QStringLiteral("news %1").arg(i);
        list.append(item);
    }
    return list;
}

QString shownId(const app::NewsRenderer* page)
{
    // A page without valid data reads as "none", which can't be mistaken for one of the numbered
    // ids.
    return page->data().isValid() ? page->data().toMap().value("id").toString() : QStringLiteral("none");
}

class MainHomeNewsFragmentTest : public ::testing::Test
{
protected:
    MainHomeNewsFragment* carousel(int count)
    {
        // As wide as the home page makes it on a stage 360 wide.
        auto* made = kit.stage.add(new MainHomeNewsFragment(360 - 32));
        made->setData(news(count));
        kit.stage.validate();
        return made;
    }

    // Frames on until the condition holds (at most 5 s); the time it took.
    double until(const std::function<bool()>& condition)
    {
        // The condition is tested before the first frame, so one that holds already returns 0. A
        // timeout doesn't fail here: it returns about 5, and the caller's own checks must catch
        // it.
        double passed = 0;
        while (!condition() && passed < 5) {
            clock.advanceFrames(1);
            passed += FRAME;
        }
        return passed;
    }

    ShellScreenKit kit;
    testkit::HandClock clock;
};

TEST_F(MainHomeNewsFragmentTest, ThePagesSlideInFromTheRightEvery3Point4Seconds)
{
    MainHomeNewsFragment* three = carousel(3);
    EXPECT_EQ(three->pageSize(), QSizeF(312, 108));
    EXPECT_EQ(three->currentPage()->size(), QSizeF(312, 108));
    QStringList shown{shownId(three->currentPage())};
    // Four slides over three items take the carousel past its end once: 0, 1, 2, then 0 and 1
    // again.
    for (int slide = 0; slide < 4; ++slide) {
        // A slide begins 3 s after the page settled (to the frame).
        const double waited = until([three] { return three->incomingPage()->x() < 312; });
        EXPECT_NEAR(waited, MainHomeNewsFragment::STAY_SECONDS, 2 * FRAME) << slide;
        // The wait above ends on the first frame that shows movement, so the slide is slightly
        // under way already. The tolerance of 14 around 312 / 2 = 156 leaves room for that.
        clock.advance(MainHomeNewsFragment::SLIDE_SECONDS / 2);
        // Half way in, above the page it covers.
        EXPECT_NEAR(three->incomingPage()->x(), 156, 14) << slide;
        EXPECT_GT(three->incomingPage()->parentObject()->childIndex(three->incomingPage()),
                  three->currentPage()->parentObject()->childIndex(three->currentPage()));
        const int before = three->index();
        const double sliding = until([three, before] { return three->index() != before; });
        // The half slide advanced by hand isn't part of the measured time, so it is added back
        // before comparing.
        EXPECT_NEAR(sliding + MainHomeNewsFragment::SLIDE_SECONDS / 2, MainHomeNewsFragment::SLIDE_SECONDS,
                    2 * FRAME)
            << slide;
        // On landing the pages have changed roles: the one that slid in is current, and the
        // incoming page is back at the right edge for the next slide.
        EXPECT_NEAR(three->currentPage()->x(), 0, 1e-6);
        EXPECT_EQ(three->incomingPage()->x(), 312);
        shown.append(shownId(three->currentPage()));
    }
    EXPECT_EQ(shown, (QStringList{"0", "1", "2", "0", "1"}));
    EXPECT_EQ(shownId(three->incomingPage()), "2");
}

TEST_F(MainHomeNewsFragmentTest, OneNewsItemStandsStill)
{
    MainHomeNewsFragment* one = carousel(1);
    EXPECT_FALSE(one->isSlidePending());
    EXPECT_EQ(shownId(one->incomingPage()), "none");
    // Ten seconds is far more than one stay plus one slide, so a slide started by mistake would
    // show.
    clock.advance(10);
    EXPECT_EQ(shownId(one->currentPage()), "0");
    EXPECT_EQ(one->currentPage()->x(), 0);
}

TEST_F(MainHomeNewsFragmentTest, ARestartShowsTheFirstNewsWithTheSecondComingFromTheRight)
{
    MainHomeNewsFragment* two = carousel(2);
    until([two] { return two->index() == 1; });
    ASSERT_EQ(shownId(two->currentPage()), "1") << "one slide: the second page is in front";
    // Setting data again counts as a restart even when the list has equal contents.
    two->setData(news(2));
    EXPECT_EQ(shownId(two->currentPage()), "0");
    EXPECT_EQ(shownId(two->incomingPage()), "1");
    EXPECT_EQ(two->currentPage()->x(), 0);
    EXPECT_EQ(two->incomingPage()->x(), 312);
    EXPECT_GT(two->incomingPage()->parentObject()->childIndex(two->incomingPage()),
              two->currentPage()->parentObject()->childIndex(two->currentPage()));

    // A restart half way through a slide stops it.
    until([two] { return two->incomingPage()->x() < 312; });
    clock.advance(MainHomeNewsFragment::SLIDE_SECONDS / 2);
    ASSERT_LT(two->incomingPage()->x(), 312);
    two->setData(news(2));
    // A slide left running would move the pages away from 0 and 312 within this tenth of a second.
    clock.advance(0.1);
    EXPECT_EQ(shownId(two->currentPage()), "0");
    EXPECT_EQ(two->currentPage()->x(), 0);
    EXPECT_EQ(two->incomingPage()->x(), 312);
    EXPECT_TRUE(two->isSlidePending());
}

TEST_F(MainHomeNewsFragmentTest, ATapOnAPageSendsItsNews)
{
    MainHomeNewsFragment* two = carousel(2);
    QVariantList tapped;
    // The listener sits on the carousel while the tap lands on one of its pages, so this also
    // covers the way from page to carousel.
    two->addEventListener(platform::Event::TRIGGERED, two,
                          [&tapped](platform::Event& event) { tapped.append(event.data()); });
    testkit::tap(two->currentPage());
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.first().toMap().value("name"), "news 0");
}

} // namespace
