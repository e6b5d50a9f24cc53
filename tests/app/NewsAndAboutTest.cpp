/*
 * Drives the news and about tabs of the whole app with taps, scrolls and back presses against the
 * demo server. One test leaves the news tab for a news page and the cart, then checks that both
 * scroll places return on the way back. The other opens the gallery from a thumbnail and counts
 * the analytics events that reached the server. Both enter through the same tab helper, which
 * needs the main screen to be active first.
 */
#include "app/DispatchFixture.h"

#include "controls/components/CachedPicture.h"
#include "controls/popups/GalleryPopup.h"
#include "controls/renderers/MainAboutRenderer.h"
#include "controls/renderers/MainNewsRenderer.h"
#include "controls/screens/MainAboutScreen.h"
#include "controls/screens/MainNewsScreen.h"
#include "controls/screens/MainScreen.h"
#include "controls/screens/NewsScreen.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/Analytics.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

using app::MainScreen;
using app::Screens;

namespace {

class NewsAndAboutTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        platform::ImageLoader::setNetworkAccessManager(&mNetwork);
    }

    // While the base tears down, the loader still has its manager. It lets go afterwards, because
    // the loader's pointer is static and the manager dies with the fixture.
    void TearDown() override
    {
        DispatchFixture::TearDown();
        platform::ImageLoader::setNetworkAccessManager(nullptr);
    }

    // Returns null when no main screen is active or when the page is of another type, so callers
    // assert the result. The outcome of the wait is not returned; a switch that never came shows
    // in the cast.
    template <class T> T* openTab(int index)
    {
        auto* main = activeScreen<MainScreen>();
        if (!main)
            return nullptr;
        testkit::tap(main->tabBar()->tabAt(index));
        testkit::waitUntil([main, index] { return main->navigator()->selectedIndex() == index; });
        advance(0.5);
        return qobject_cast<T*>(main->activePage());
    }

    // Holds one entry per matching event, so its size is the event count. A call without "items"
    // yields an empty array and adds nothing.
    QStringList screenChangesOf(const QString& screen) const
    {
        QStringList found;
        for (const auto& call : server.log().entries())
            for (const QJsonValue item : call.data.value("items").toArray())
                if (item["type"] == "screen_change" && item["params"]["screen"] == screen)
                    found.append(screen);
        return found;
    }

private:
    QNetworkAccessManager mNetwork;
};

} // namespace

TEST_F(NewsAndAboutTest, TheNewsPageAndTheTabComeBackWhereTheGuestLeftThem)
{
    start("test.about");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    auto* news = openTab<app::MainNewsScreen>(MainScreen::NEWS);
    ASSERT_TRUE(news);
    news->list()->validate();
    news->list()->setVerticalScrollPosition(500);
    stage.validate();
    // The row of the weekend delivery, in view at that place.
    news->list()->scrollToRow(4);
    stage.validate();
    // Read back after the layout, since scrollToRow may have moved the list away from 500.
    const qreal place = news->list()->verticalScrollPosition();
    auto* row = qobject_cast<app::MainNewsRenderer*>(news->list()->rendererAt(4));
    ASSERT_TRUE(row);
    testkit::tap(row->picture());
    ASSERT_TRUE(waitForScreen(Screens::NEWS));
    auto* page = activeScreen<app::NewsScreen>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->nameLabel()->text(), "Weekend delivery");
    page->column()->validate();
    page->column()->setVerticalScrollPosition(60);
    const qreal pagePlace = page->column()->verticalScrollPosition();
    // At place 0 the later comparison would also pass for a page that simply opened at its top.
    ASSERT_GT(pagePlace, 0);

    // The cart over the page, and back.
    send({{"screen", "baseScreen"}, {"operation", "CART"}});
    ASSERT_TRUE(waitForScreen(Screens::CART));
    ASSERT_TRUE(testkit::pressBack(stage.stage()));
    ASSERT_TRUE(waitForScreen(Screens::NEWS));
    // The pointer is fetched again, as the screen under the cart need not be the same object after
    // the return.
    page = activeScreen<app::NewsScreen>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->nameLabel()->text(), "Weekend delivery");
    EXPECT_TRUE(testkit::waitUntil(
        [page, pagePlace] { return page->column()->verticalScrollPosition() == pagePlace; }));

    // Back on the main screen: the news tab at the guest's place.
    ASSERT_TRUE(testkit::pressBack(stage.stage()));
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    auto* main = activeScreen<MainScreen>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->currentPageIndex(), MainScreen::NEWS);
    news = qobject_cast<app::MainNewsScreen*>(main->activePage());
    ASSERT_TRUE(news);
    // Place and alpha must hold in the same poll: a list at the right place but still faded does
    // not count.
    EXPECT_TRUE(testkit::waitUntil([news, place] {
        return news->list()->verticalScrollPosition() == place && news->list()->alpha() == 1;
    }));

    // The guest scrolls on; a profile answer commits the living tab, which stays.
    news->list()->setVerticalScrollPosition(200);
    signIn();
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    main = activeScreen<MainScreen>();
    news = qobject_cast<app::MainNewsScreen*>(main->activePage());
    ASSERT_TRUE(news);
    app::ApiRequests::getProfile();
    ASSERT_TRUE(waitForCall("ProfileController/GetProfile", 2));
    ASSERT_TRUE(settle());
    advance(0.3);
    // The page pointer was taken before the profile answer, so this reads the page that was living
    // then.
    EXPECT_EQ(news->list()->verticalScrollPosition(), 200);
}

TEST_F(NewsAndAboutTest, TheThirdThumbnailOpensTheGalleryOnTheThirdPictureOnce)
{
    start("test.about");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    auto* about = openTab<app::MainAboutScreen>(MainScreen::ABOUT);
    ASSERT_TRUE(about);
    stage.validate();
    auto* card = qobject_cast<app::MainAboutRenderer*>(about->list()->rendererAt(0));
    ASSERT_TRUE(card);
    // Brings the card's gallery to the top of the list, so that the thumbnail is in view for the
    // tap. The layout pass after it lets the renderers follow the new position.
    about->list()->setVerticalScrollPosition(card->gallery()->y());
    stage.validate();
    ASSERT_TRUE(card->gallery()->rendererAt(2));
    testkit::tap(card->gallery()->rendererAt(2));
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::GalleryPopup>().isEmpty(); }));
    app::GalleryPopup* gallery = popUps<app::GalleryPopup>().first();
    const qreal pageWidth = stage.stage().width();
    // Pages lie side by side, one stage width each, and count from 0. On a stage 400 wide the
    // third picture stands at 2 * 400 = 800.
    EXPECT_TRUE(testkit::waitUntil(
        [gallery, pageWidth] { return gallery->pager()->horizontalScrollPosition() == 2 * pageWidth; }));

    // The queue goes out with the next forced event.
    app::Analytics::addEvent(app::Analytics::event_screen_change, {{"screen", "probe"}}, true);
    // Once the probe has arrived, the events queued before it have too, so the count below is not
    // taken too early.
    EXPECT_TRUE(testkit::waitUntil([this] { return !screenChangesOf("probe").isEmpty(); }));
    EXPECT_EQ(screenChangesOf(Screens::POPUP_GALLERY).size(), 1);
}
