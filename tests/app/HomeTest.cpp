/*
 * Drives the home page with a real main screen: its tabs, its menu grid and its loyalty card. Each
 * test starts an edition through startAt and then works on the returned screen. Navigation is
 * checked by going into a menu level and back, and the card by scripting server answers and
 * sending the requests that fetch them. The main screen is looked up afresh after each navigation
 * or sign-in, because an earlier pointer may belong to a screen that has gone.
 */
#include "app/DispatchFixture.h"

#include "controls/components/CachedPicture.h"
#include "controls/fragments/MainHomeLoyaltyFragment.h"
#include "controls/fragments/MainHomeMenuFragment.h"
#include "controls/screens/MainHomeScreen.h"
#include "controls/screens/MainScreen.h"
#include "controls/screens/MenuScreen.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ScrollContainer.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

using app::MainScreen;
using app::Screens;

namespace {

class HomeTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        // The pictures' loads of this test alone: whatever is still in flight goes with it.
        platform::ImageLoader::setNetworkAccessManager(&mNetwork);
    }

    void TearDown() override
    {
        // The order matters: the base class tears down while this manager is still installed, and
        // the loader lets go of it before mNetwork is destroyed with the test object.
        DispatchFixture::TearDown();
        platform::ImageLoader::setNetworkAccessManager(nullptr);
    }

    MainScreen* startAt(const QString& edition)
    {
        // An ASSERT cannot be used in a function that returns a value, so a failed wait is merely
        // recorded here and the result may be null. Callers check it before use.
        start(edition);
        EXPECT_TRUE(waitForScreen(Screens::MAIN));
        return activeScreen<MainScreen>();
    }

private:
    QNetworkAccessManager mNetwork;
};

} // namespace

TEST_F(HomeTest, TheMenuGridOpensALevelAndBackReturnsToTheSamePlace)
{
    MainScreen* home = startAt("test.homeA");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->tabCount(), 4);
    app::MainHomeScreen* page = home->homePage();
    platform::List* grid = page->menuSection()->grid();
    ASSERT_TRUE(testkit::waitUntil([grid] { return grid->activeRendererCount() == 5; }));
    stage.savePng("home-signed-out");
    // The guest scrolls the grid's second row into view.
    page->column()->validate();
    // The section's y is read after validate, once the column is laid out. The same number is
    // compared exactly after the return, so a restore that is off by a pixel fails.
    const qreal place = page->menuSection()->y() + 150;
    page->column()->setVerticalScrollPosition(place);
    stage.validate();
    // Renderers count from 0, so this is the third section, the one with id 30.
    testkit::tap(grid->rendererAt(2));
    ASSERT_TRUE(waitForScreen(Screens::MENU));
    auto* level = activeScreen<app::MenuScreen>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->data().toMap().value("id"), "30") << "the tapped section";

    ASSERT_TRUE(testkit::pressBack(stage.stage()));
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    MainScreen* back = activeScreen<MainScreen>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(testkit::waitUntil([back, place] {
        return back->homePage()->column()->verticalScrollPosition() == place &&
               !back->homePage()->isRestorePending();
    }));
    stage.savePng("home-back-from-menu");
}

TEST_F(HomeTest, AnAccountWithoutTheLoyaltyProgrammeHasThreeTabs)
{
    MainScreen* home = startAt("test.homeC");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->tabCount(), 3);
    stage.validate();
    stage.savePng("home-three-tabs");
}

TEST_F(HomeTest, ABalanceAnswerShowsOnTheLoyaltyCardAtOnce)
{
    MainScreen* home = startAt("test.homeA");
    ASSERT_TRUE(home);
    signIn();
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    home = activeScreen<MainScreen>();
    app::MainHomeLoyaltyFragment* card = home->homePage()->loyaltySection();
    ASSERT_TRUE(card->isVisible()) << "signed in";
    EXPECT_EQ(card->balance()->text(), "0");

    // The balance has two sources: the field balance beside the transactions, and loyalties inside
    // the profile's item. The card must follow whichever answered last, so 300 replaces 1250
    // although it is lower.
    server.script("LoyaltyController", "GetTransactions",
                  demo::Answer::reply("loc_200", QJsonObject{{"items", QJsonArray()}, {"balance", 1250}}));
    app::ApiRequests::getTransactions();
    EXPECT_TRUE(testkit::waitUntil([card] { return card->balance()->text() == "1250"; }));

    server.script("ProfileController", "GetProfile",
                  demo::Answer::reply("prc200", QJsonObject{{"item", QJsonObject{{"id", "client-4567"},
                                                                                 {"phone", "9001234567"},
                                                                                 {"loyalties", 300}}}}));
    app::ApiRequests::getProfile();
    EXPECT_TRUE(testkit::waitUntil([card] { return card->balance()->text() == "300"; }));
}
