/*
 * Puts single news items on a news page and follows its picture, progress bar and scroll position.
 * An item arrives either as the page's data or inside the state kept from an earlier page, and
 * that state must be set before the page is shown. Some tests wait for the cache to finish a load,
 * while one sends the cache's progress events itself. The delayed return to the kept scroll
 * position is driven by advancing a hand clock.
 */
#include "controls/screens/NewsScreen.h"

#include "../HomeFixture.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/CacheManager.h"
#include "controls/components/CachedPicture.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/ScrollContainer.h"
#include "support/HandClock.h"
#include "support/Wait.h"
#include "theme/Assets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using app::NewsScreen;

class NewsScreenTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        loadMenu("about");
    }

    // With an empty id no data is set, so the page has either the item from its kept state or none
    // at all.
    NewsScreen* show(const QString& newsId, const platform::ScreenProperties& kept = {})
    {
        auto* screen = new NewsScreen;
        screen->setSize(360, 640);
        if (kept)
            screen->setRestoredProperties(kept);
        kit->show(screen);
        if (!newsId.isEmpty())
            screen->setData(newsItem(newsId));
        kit->stage.validate();
        return screen;
    }

    // Looks the item up in the loaded place; an unknown id gives an empty map.
    static QVariantMap newsItem(const QString& id)
    {
        for (const app::NewsObject& item : app::Place::getNewsFor())
            if (item.id == id)
                return item.toVariant();
        return {};
    }

    // Plays the part of the cache: the answer is completed with the source the picture has at that
    // moment and sent from the picture itself.
    static void sendCache(NewsScreen* screen, const QVariantMap& answer)
    {
        QVariantMap data = answer;
        data.insert("source", screen->picture()->model().source);
        screen->picture()->dispatchEventWith(common::CustomEvent::CACHE, false, data);
    }

    testkit::HandClock clock;
};

TEST_F(NewsScreenTest, ThePageShowsTheItemsPictureNameAndText)
{
    // i_n_wide_full is 600 x 300; the area is the stage less 48 wide.
    NewsScreen* page = show("nb");
    EXPECT_EQ(page->nameLabel()->text(), "Winter tasting week");
    EXPECT_EQ(page->textLabel()->text(), "Seven new dishes from our chef, one every day.");
    // The height keeps the picture's shape: 312 x 300 / 600 = 156.
    EXPECT_EQ(page->picture()->size(), QSizeF(312, 156));
    EXPECT_TRUE(page->progressBar()->isVisible()) << "empty while the cache loads it";
    EXPECT_EQ(page->progressBar()->value(), 0);
    ASSERT_TRUE(testkit::waitUntil([page] { return page->picture()->hasPicture(); }));
    EXPECT_FALSE(page->progressBar()->isVisible());
    kit->stage.validate();
    kit->stage.savePng("news-page");

    // Cached now: a second page shows it at once, without a bar.
    NewsScreen* again = show("nb");
    EXPECT_TRUE(again->picture()->hasPicture());
    EXPECT_FALSE(again->progressBar()->isVisible());
}

TEST_F(NewsScreenTest, ThePictureWithoutSizeTakesThreeQuartersOfItsWidthAndTheBarFollowsTheLoad)
{
    NewsScreen* page = show("ns");
    // Three quarters of 312 is 234.
    EXPECT_EQ(page->picture()->size(), QSizeF(312, 234));
    sendCache(page, {{"bytesLoaded", 50}, {"bytesTotal", 100}});
    EXPECT_TRUE(page->progressBar()->isVisible());
    // 50 of 100 bytes gives 0.5.
    EXPECT_DOUBLE_EQ(page->progressBar()->value(), 0.5);
    sendCache(page, {{"bytesLoaded", 99}, {"bytesTotal", 100}});
    EXPECT_FALSE(page->progressBar()->isVisible()) << "from 99 on";
    // With a total of 0 there is no share to work out, so the bar has to stay hidden.
    sendCache(page, {{"bytesLoaded", 10}, {"bytesTotal", 0}});
    EXPECT_FALSE(page->progressBar()->isVisible()) << "no total: no bar";
}

TEST_F(NewsScreenTest, AFailedPictureLeavesThePlaceholderAndNoBar)
{
    NewsScreen* page = show("ne");
    ASSERT_TRUE(page->progressBar()->isVisible());
    // Waiting ends on failure as well as on success, so only the next check tells that the load
    // failed.
    ASSERT_TRUE(testkit::waitUntil([page] { return !page->picture()->isWaiting(); }));
    EXPECT_FALSE(page->picture()->hasPicture());
    EXPECT_EQ(page->picture()->image()->texture(), app::Assets::defaultTexture.texture());
    EXPECT_FALSE(page->progressBar()->isVisible());

    // No picture at all: nothing asked, no bar.
    NewsScreen* none = show("nm");
    EXPECT_FALSE(none->picture()->isWaiting());
    EXPECT_FALSE(none->progressBar()->isVisible());
}

TEST_F(NewsScreenTest, TheKeptStateBringsTheSameItemBackAtTheSamePlace)
{
    NewsScreen* page = show("nd");
    EXPECT_FALSE(page->screenProperties() == nullptr);
    EXPECT_EQ(show(QString())->screenProperties(), nullptr) << "no item, nothing kept";
    // The column needs its layout before it can know how far it may scroll.
    page->column()->validate();
    page->column()->setVerticalScrollPosition(40);
    // Read back instead of taking 40 for granted, because a short column may stop earlier. It must
    // be above 0, or the restored position would look like the start.
    const qreal place = page->column()->verticalScrollPosition();
    ASSERT_GT(place, 0);
    const platform::ScreenProperties kept = page->screenProperties();

    NewsScreen* back = show(QString(), kept);
    EXPECT_EQ(back->nameLabel()->text(), "Weekend delivery");
    EXPECT_EQ(back->column()->verticalScrollPosition(), 0);
    // Goes slightly past the delay, so that the restore is due within this step.
    clock.advance(NewsScreen::RESTORE_SECONDS + 0.02);
    EXPECT_EQ(back->column()->verticalScrollPosition(), place);
    EXPECT_EQ(back->restoredProperties(), nullptr) << "the kept state goes once applied";
}

} // namespace
